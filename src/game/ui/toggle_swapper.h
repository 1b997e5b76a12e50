#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// Shows the state of the toggle on its object by a sprite, a text, or both.
class ToggleSwapper : public Component {
public:
    static void Describe(Schema<ToggleSwapper>& schema);

    /// Follows every tap by itself. Call it after setting the toggle without notification.
    void UpdateVisualElements() const;

    Ref<Image> targetImage;
    Asset<Sprite> onSprite;
    Asset<Sprite> offSprite;

    Ref<Text> targetText;
    bool changeTextColor = false;
    std::string onText;
    Color onTextColor;
    std::string offText;
    Color offTextColor;

private:
    void Start() override;
};

}  // namespace Quorvel
