/*
 * Declares the fields from which sound groups and banks are read, and lets a component ask the
 * audio service to create all the groups of one bank ahead of their first play.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/audio.h"

namespace engine {

void SoundGroup::Describe(Schema<SoundGroup>& schema) {
    schema.Required("name", &SoundGroup::name)
        .Required("clips", &SoundGroup::clips)
        .Field("volume", &SoundGroup::volume)
        .Field("pitchJitter", &SoundGroup::pitchJitter)
        .Field("loop", &SoundGroup::loop)
        .Field("bus", &SoundGroup::bus);
}

void SoundBank::Describe(Schema<SoundBank>& schema) {
    schema.Field("groups", &SoundBank::groups);
}

void SoundGroupCreator::Describe(Schema<SoundGroupCreator>& schema) {
    schema.Required("bank", &SoundGroupCreator::bank);
}

void SoundGroupCreator::CreateGroups() const {
    // Only the names are handed over, not the clips or settings.
    for (const SoundGroup& group : bank->groups) Audio::Get().CreateGroup(group.name);
}

}  // namespace engine
