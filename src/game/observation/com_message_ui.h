#pragma once

#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// One line from a satellite, in a bubble that swells into view.
class ComMessageUI : public Behaviour {
public:
    static void Describe(Schema<ComMessageUI>& schema);

    void Setup(std::string_view content);

    Ref<Image> iconImage;
    Ref<Text> text;

private:
    void Awake() override;

    void UpdateEntrance(float progress);

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Quorvel
