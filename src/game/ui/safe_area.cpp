#include "game/ui/safe_area.h"

#include "engine/core/screen.h"

namespace Quorvel {

void SafeArea::Describe(Schema<SafeArea>& schema) {
    schema.Extends<Widget>().Field("rootCanvas", &SafeArea::rootCanvas);
}

// Margins, unlike a fixed size, stay right when the window is resized.
void SafeArea::Start() {
    const Screen& screen = Screen::Get();
    const Vec2 low = screen.safeArea.min / rootCanvas->ScaleFactor();
    const Vec2 high = (Vec2(screen.size) - screen.safeArea.max) / rootCanvas->ScaleFactor();
    GetRect().margin = {.left = low.x, .right = high.x, .top = high.y, .bottom = low.y};
}

}  // namespace Quorvel
