/*
 * Publishes the events of the two triggers to scene data; the triggers raise them from the
 * listener calls they override.
 */
#include "engine/ui/pointer.h"

namespace engine {

void PointerTrigger::Describe(Schema<PointerTrigger>& schema) {
    schema.Extends<Widget>()
        .Event("onDown", &PointerTrigger::onDown)
        .Event("onUp", &PointerTrigger::onUp)
        .Event("onClick", &PointerTrigger::onClick);
}

void DragTrigger::Describe(Schema<DragTrigger>& schema) {
    schema.Extends<Widget>().Event("onDrag", &DragTrigger::onDrag);
}

}  // namespace engine
