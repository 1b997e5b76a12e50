/*
 * Listens to each enabled satellite and turns an interaction into a dialogue. A contact sets
 * _target, suspends the talkie brain, pushes an audio layer and, after a delay, switches the
 * camera off and plays the story. The story's end undoes all this, and clearing _target lets the
 * next contact begin.
 */
#include "game/story/qv_contact_manager.h"

#include "game/effects/qv_audio_manager.h"
#include "game/level/satellite_npc.h"
#include "game/story/qv_dialog_manager.h"
#include "game/story/qv_talkie_brain.h"

namespace Quorvel {

void QVContactManager::Describe(Schema<QVContactManager>& schema) {
    schema.Needs<QVDialogManager>()
        .Field("dialogTransitionTime", &QVContactManager::dialogTransitionTime)
        .Field("audioLayerName", &QVContactManager::audioLayerName)
        .Field("audioTransitionTime", &QVContactManager::audioTransitionTime)
        .Event("onInteractWithSatellite", &QVContactManager::onInteractWithSatellite)
        .Event("onFinishInteract", &QVContactManager::onFinishInteract);
}

void QVContactManager::Awake() {
    SatelliteNPC::OnNewSatelliteEnable.Add(this, &QVContactManager::HandleSatelliteEnable);
    SatelliteNPC::OnNewSatelliteDisable.Add(this, &QVContactManager::HandleSatelliteDisable);
}

void QVContactManager::Start() {
    _mainCamera = Camera::Main();
    Get<QVDialogManager>()->onStoryEnd.Add(this, &QVContactManager::HandleStoryEnd);
}

void QVContactManager::HandleSatelliteEnable(Ref<SatelliteNPC> satellite) {
    satellite->onInteract.Add(this, &QVContactManager::HandleSatelliteInteract);
}

void QVContactManager::HandleSatelliteDisable(Ref<SatelliteNPC> satellite) {
    // Without this, a satellite that is enabled again would be subscribed to a second time.
    satellite->onInteract.Remove(this);
}

void QVContactManager::HandleSatelliteInteract(Ref<SatelliteNPC> target) {
    // Without the first test, an interaction during a contact would replace the target and start a
    // second dialogue.
    if (_target || target->storyName.IsEmpty()) return;
    // Set before the delay, so the transition already counts as a contact.
    _target = target;
    if (QVTalkieBrain::Instance) QVTalkieBrain::Instance->Suspend();
    onInteractWithSatellite.Raise(&target->GetObject());
    QVAudioManager::PushLayer(this, audioLayerName, audioTransitionTime);
    StartRoutine(DelayEnterDialog(target->storyName));
}

void QVContactManager::HandleStoryEnd() {
    if (QVTalkieBrain::Instance) QVTalkieBrain::Instance->Resume();
    // Raised while _target is still set, so a listener called here can still ask which satellite
    // it was.
    onFinishInteract.Raise();
    _mainCamera->SetEnabled(true);
    _target = nullptr;
    QVAudioManager::PopLayer(this, audioTransitionTime);
}

// The path is taken by value, because it is read after the wait, when the caller has long
// returned.
Routine QVContactManager::DelayEnterDialog(StoryPath storyName) {
    co_await Seconds(dialogTransitionTime);
    _mainCamera->SetEnabled(false);
    Get<QVDialogManager>()->PlayStory(storyName);
}

}  // namespace Quorvel
