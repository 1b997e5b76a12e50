#pragma once

#include <string>

#include "engine/render/camera.h"
#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

class SatelliteNPC;

/// Turns a satellite's answer into a radio dialogue, for which the level steps back: its talk stops, its sound is
/// muffled and its camera rests. There is one contact at a time.
class QVContactManager : public Behaviour {
public:
    static void Describe(Schema<QVContactManager>& schema);

    /// The satellite in contact; empty between contacts.
    Ref<SatelliteNPC> Target() const { return _target; }

    float dialogTransitionTime = 0.85f;  ///< From the interaction to the start of the dialogue.
    std::string audioLayerName = "Dialog";
    float audioTransitionTime = 1;
    Event<Ref<Object>> onInteractWithSatellite;
    Event<> onFinishInteract;

private:
    void Awake() override;
    void Start() override;

    void HandleSatelliteEnable(Ref<SatelliteNPC> satellite);
    void HandleSatelliteDisable(Ref<SatelliteNPC> satellite);
    void HandleSatelliteInteract(Ref<SatelliteNPC> target);
    void HandleStoryEnd();
    Routine DelayEnterDialog(StoryPath storyName);

    Ref<SatelliteNPC> _target;
    Ref<Camera> _mainCamera;
};

}  // namespace Quorvel
