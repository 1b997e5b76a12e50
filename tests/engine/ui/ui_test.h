#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace engine {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// A screen of 720 by 1000 pixels, so that a canvas unit is a pixel, and pointers that act through the input queue.
template <class Base = EngineTest>
class UiTest : public Base {
protected:
    UiTest() { this->settings.screenSize = {720, 1000}; }

    /// Loads a canvas "Ui" with these children, and lets it start.
    void LoadCanvas(std::string_view children) {
        std::string yaml = "- name: Ui\n  Canvas: {}\n  children:";
        for (const char character : children) yaml += character == '\n' ? "\n    " : std::string(1, character);
        this->LoadScene(yaml);
        this->RunFrames(1);
    }

    /// The component of an object below the canvas.
    template <class T = Rect>
    static Ref<T> In(std::string_view path) {
        return Base::template At<T>("Ui/" + std::string(path));
    }

    void Down(Vec2 point, int id = 0) {
        Input::Get().PointerDown(id, point);
        this->RunFrames(1);
    }
    void Move(Vec2 point, int id = 0) {
        Input::Get().PointerMove(id, point);
        this->RunFrames(1);
    }
    void Up(Vec2 point, int id = 0) {
        Input::Get().PointerUp(id, point);
        this->RunFrames(1);
    }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
};

}  // namespace engine
