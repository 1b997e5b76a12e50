#pragma once

#include "engine/tween/behaviour.h"
#include "engine/ui/canvas.h"

namespace tap {

/// One of the offline service's pages: a canvas that fades in over the game while its sheet rises, in real time.
class Page : public engine::Behaviour {
public:
    static void Describe(engine::Schema<Page>& schema);

    void Show();
    void Hide();

    engine::Ref<engine::Rect> sheet;  ///< Has a canvas group, and takes presses only while it is at rest.

private:
    void Awake() override;

    engine::Tween MoveTo(float presence);
    void SetPresence(float presence);

    float _restingY = 0;
    float _presence = 0;
    engine::Tween _move;
};

}  // namespace tap
