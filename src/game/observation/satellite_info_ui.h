#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/observation/satellite.h"
#include "game/prelude.h"

namespace Quorvel {

/// The label that follows a satellite over the screen, with its latest bark and a diamond for each of its rounds.
/// Its rect is anchored to the middle of its parent.
class SatelliteInfoUI : public Widget {
public:
    static void Describe(Schema<SatelliteInfoUI>& schema);

    void SetTarget(Ref<Satellite> target);

    /// Lets the label's button hand on the satellite.
    void Select() { onSelect.Raise(_target); }

    /// False while the satellite is behind the camera, and once it has gone.
    bool IsShown() const { return GetObject().IsActive() && _canvasGroup->alpha > 0; }

    Ref<Text> barkText;
    std::vector<Ref<Image>> diamondIcons;
    Ref<CanvasGroup> barkTextCanvasGroup;
    Event<Ref<Satellite>> onSelect;

private:
    void Awake() override;
    void LateUpdate() override;

    void HandleTargetBark(const std::string& content);
    void HandleTargetWaitRoundUpdate(int leftRound);

    Ref<Satellite> _target;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Camera> _mainCamera;
};

}  // namespace Quorvel
