/*
 * Keeps a capped balance to spend and an uncapped tally of gains, and hands the story its spend
 * and give functions while enabled.
 */
#include "game/level/qv_stardust_manager.h"

#include "game/story/story_manager.h"

namespace Quorvel {

void QVStardustManager::Describe(Schema<QVStardustManager>& schema) {
    schema.Field("maxPoints", &QVStardustManager::maxPoints)
        .Operation("Add", &QVStardustManager::Add)
        .Operation("HandleCollect", &QVStardustManager::HandleCollect);
}

void QVStardustManager::Add(int amount) {
    // With a cap of 9999 and 9990 held, adding 20 leaves 9999 to spend but raises the total by the
    // full 20.
    _points = std::min(_points + amount, maxPoints);
    _totalPoints += amount;
}

bool QVStardustManager::TryConsume(int count) {
    if (count > _points) return false;
    _points -= count;
    return true;
}

void QVStardustManager::OnDisable() {
    // A wait that is still running must end first, or it could register the functions after the
    // disable.
    _lending.Stop();
    if (!StoryManager::Instance) return;
    StoryManager::Instance->TryConsumeSP.Clear(this);
    StoryManager::Instance->GivePlayerSP.Clear(this);
}

Routine QVStardustManager::LendToStory() {
    const auto storyExists = [] { return static_cast<bool>(StoryManager::Instance); };
    co_await Until(storyExists);
    StoryManager::Instance->TryConsumeSP.Set(this, &QVStardustManager::TryConsume);
    StoryManager::Instance->GivePlayerSP.Set(this, &QVStardustManager::Add);
}

}  // namespace Quorvel
