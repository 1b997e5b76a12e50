/*
 * Packs the liked moments and the story's state into one record and unpacks them again. The likes
 * are kept here, while the story's state is asked of the story manager at each save and handed
 * back at each load.
 */
#include "game/save/story_store.h"

#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

/// The story and the likes, as they are saved.
struct StoryStoreData {
    void Fields(Archive& archive) {
        archive.Field("likedMomentArray", likedMomentArray).Field("storyState", storyState);
    }

    StoryStore::Moments likedMomentArray;
    std::string storyState;
};

}  // namespace

void StoryStore::Describe(Schema<StoryStore>& schema) {
    schema.Field("storyManager", &StoryStore::storyManager);
}

void StoryStore::AddLikedMoment(std::string_view momentId) {
    // Liking a moment twice keeps one entry, but marks the store dirty both times.
    _likedMoments.emplace(momentId);
    MarkDirty();
}

void StoryStore::Load(const std::optional<Bytes>& data) {
    const auto saved = DecodeOrNew<StoryStoreData>(data);
    // Replaces the whole set, so likes from before the load do not linger.
    _likedMoments = saved.likedMomentArray;
    storyManager->Load(saved.storyState);
}

Bytes StoryStore::Serialize() {
    return Encode(StoryStoreData{_likedMoments, storyManager->SaveState()});
}

}  // namespace Quorvel
