#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"
#include "game/ui/ui_flicker.h"

namespace Quorvel {

/// The big digits of a countdown's last seconds. They flicker in, count down on their own clock, and flicker out.
class QVLevelTimerCounter : public Behaviour {
public:
    static constexpr int kFirstNumber = 10;

    static void Describe(Schema<QVLevelTimerCounter>& schema);

    void Show();
    void Hide();

    Ref<Text> text;
    SoundName tickSound;

private:
    void Awake() override;

    Routine Count();
    void HandleFlickEnd();

    Ref<CanvasGroup> _canvasGroup;
    Ref<UIFlicker> _flicker;
    RoutineHandle _counting;
    bool _show = false;
};

}  // namespace Quorvel
