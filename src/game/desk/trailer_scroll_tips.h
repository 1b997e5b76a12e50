#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The hint that tells the player to scroll. It pulses until they do.
class TrailerScrollTips : public Behaviour {
public:
    static void Describe(Schema<TrailerScrollTips>& schema);

    /// Shows the hint anew.
    void ResetState();

    Ref<ScrollView> scroll;
    float flickSpeed = 0.5f;  ///< Radians a second.
    float flickAlpha = 0.2f;  ///< By how much of itself the text's alpha swings.

private:
    void Start() override;
    void Update() override;

    void HandleScroll(float position);

    Ref<Text> _text;
    bool _show = false;
    Color _textColor;
};

}  // namespace Quorvel
