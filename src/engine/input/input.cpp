#include "engine/input/input.h"

namespace engine {

void Input::PointerMove(int id, Vec2 position) {
    // A mouse reports many times a frame; only where it has got to matters.
    if (!_queue.empty() && _queue.back().kind == PointerInput::Kind::Move && _queue.back().id == id) _queue.pop_back();
    _queue.push_back({PointerInput::Kind::Move, id, position});
}

const std::vector<PointerInput>& Input::TakePointerInput() {
    _taken.clear();
    _taken.swap(_queue);
    return _taken;
}

Input::Control& Input::ControlAt(std::string_view path) {
    const auto found = _controls.find(path);
    return found != _controls.end() ? found->second : _controls[std::string(path)];
}

}  // namespace engine
