/*
 * Listens for loaded scenes while it is enabled and, for a listed one, starts a routine that
 * creates the sound groups two frames later.
 */
#include "game/effects/eternal_sound_group_creator.h"

#include "engine/audio/sound_bank.h"
#include "engine/scene/scenes.h"

namespace Quorvel {
namespace {

/// The scene's own start comes first.
constexpr int kDelayFrames = 2;

}  // namespace

void EternalSoundGroupCreator::Describe(Schema<EternalSoundGroupCreator>& schema) {
    schema.Needs<SoundGroupCreator>().Field("createSceneList", &EternalSoundGroupCreator::createSceneList);
}

void EternalSoundGroupCreator::OnEnable() {
    Scenes::Get().OnSceneLoaded.Add(this, &EternalSoundGroupCreator::HandleSceneLoaded);
}

void EternalSoundGroupCreator::OnDisable() {
    // Undoes the Add in OnEnable, so that enabling again does not leave two subscriptions.
    Scenes::Get().OnSceneLoaded.Remove(this);
}

void EternalSoundGroupCreator::HandleSceneLoaded(const std::string& scene) {
    // Tested with > 0, so a scene listed twice still starts one routine.
    if (std::ranges::count(createSceneList, scene) > 0) StartRoutine(CreateGroupsSoon());
}

Routine EternalSoundGroupCreator::CreateGroupsSoon() {
    co_await Frames(kDelayFrames);
    Get<SoundGroupCreator>()->CreateGroups();
}

}  // namespace Quorvel
