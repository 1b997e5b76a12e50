/*
 * Hands the speakers and barks listed in the scene to the caption and the brain once, at Start.
 * Both instances must exist by then; the brain sets its own in Awake.
 */
#include "game/story/qv_talkie_setup.h"

#include "game/quest_ui/qv_talkie_caption.h"
#include "game/story/qv_talkie_brain.h"

namespace Quorvel {

void QVTalkieSetup::SpeakerInfo::Describe(Schema<SpeakerInfo>& schema) {
    schema.Required("id", &SpeakerInfo::id).Required("displayName", &SpeakerInfo::displayName);
}

void QVTalkieSetup::BarkInfo::Describe(Schema<BarkInfo>& schema) {
    schema.Required("type", &BarkInfo::type)
        .Required("storyName", &BarkInfo::storyName)
        .Field("coolDownTime", &BarkInfo::coolDownTime);
}

void QVTalkieSetup::Describe(Schema<QVTalkieSetup>& schema) {
    schema.Field("firstSpeakerIsDefault", &QVTalkieSetup::firstSpeakerIsDefault)
        .Field("speakers", &QVTalkieSetup::speakers)
        .Field("barks", &QVTalkieSetup::barks);
}

void QVTalkieSetup::Start() {
    const Ref<QVTalkieBrain> brain = QVTalkieBrain::Instance;
    for (const SpeakerInfo& speaker : speakers) {
        QVTalkieCaption::Instance->RegisterSpeaker(speaker.id, speaker.displayName);
    }
    // With the flag set, the list needs at least one speaker, as at() throws on an empty one.
    if (firstSpeakerIsDefault) brain->SetDefaultSpeaker(speakers.at(0).id);
    // A type listed twice makes RegisterBark throw, which leaves the barks after it unregistered.
    for (const BarkInfo& bark : barks) brain->RegisterBark(bark.type, bark.storyName, bark.coolDownTime);
}

}  // namespace Quorvel
