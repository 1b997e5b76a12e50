#pragma once

#include "engine/tween/behaviour.h"
#include "engine/ui/rect.h"

namespace engine {

/// Base of the components that live on a rect. A derived type extends its schema, which brings the rect along.
class Widget : public Behaviour {
public:
    static void Describe(Schema<Widget>& schema) { schema.Needs<Rect>(); }

    Rect& GetRect() const {
        if (!_rect) _rect = Get<Rect>().Get();
        return *_rect;
    }

private:
    mutable Rect* _rect = nullptr;
};

}  // namespace engine
