#pragma once

#include "engine/assets/localized_string.h"
#include "engine/ui/image.h"
#include "game/prelude.h"
#include "game/quest_ui/qv_level_timer_counter.h"

namespace Quorvel {

/// The bar that shows the level timer. It comes to life with the first countdown.
class QVLevelTimerUI : public Behaviour {
public:
    static void Describe(Schema<QVLevelTimerUI>& schema);

    /// From a countdown's start until `Deactivate`, also after the time has run out.
    bool Active() const { return _active; }
    void Deactivate();

    static inline Ref<QVLevelTimerUI> Instance;

    Ref<Object> progressFill;  ///< Has an image, and is scaled along x.
    Ref<QVLevelTimerCounter> counter;
    LocalizedString activateString;
    LocalizedString timeUpString;
    LocalizedString deactivateString;
    Event<> onActivate;
    Event<> onDeactivate;

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void HandleStartCountDown(float time);

    bool _active = false;
    Ref<Image> _progressImage;
    Color _progressColor;
    float _totalTime = 0;
    float _cacheTime = 0;
    Tween _fillTween;
};

}  // namespace Quorvel
