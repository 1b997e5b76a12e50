#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// Pulses the text on its object, as a prompt that waits for a tap.
class TextFlicker : public Behaviour {
public:
    static void Describe(Schema<TextFlicker>& schema);

    /// Answers the tap: the text flashes white, fades along with its background, and its object is switched off.
    void Blink();

    float flickerSpeed = 1;  ///< Pulses a second.
    float flickerOpacity = 0.4f;
    Ref<Image> backgroundImage;

private:
    void Awake() override { _text = Get<Text>(); }
    void OnEnable() override;
    void Start() override { _textColor = _text->color; }
    void Update() override;

    Ref<Text> _text;
    Color _textColor;
    float _time = 0;
    bool _flickering = false;
};

}  // namespace Quorvel
