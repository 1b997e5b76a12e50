/*
 * Declares what scene data can set on a graphic, and settles whether it catches presses.
 * `pointerTarget` is read through a function that records that it was given, so `Awake`, which
 * relies on the data having been read, leaves that choice alone.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/pointer.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Extends<Widget>()
        .Field("color", &Graphic::color)
        .Field("rendererColor", &Graphic::rendererColor)
        .Field("pointerTarget", &Graphic::ReadPointerTarget)
        .Field("additive", &Graphic::additive)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetRendererAlpha", &Graphic::SetRendererAlpha);
}

void Graphic::Awake() {
    const auto listens = [](const auto& component) { return dynamic_cast<PointerListener*>(component.get()); };
    if (!_pointerTargetGiven && std::ranges::any_of(GetObject().Components(), listens)) pointerTarget = true;
}

void Graphic::ReadPointerTarget(bool target) {
    _pointerTargetGiven = true;
    pointerTarget = target;
}

}  // namespace engine
