#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A prefab that code makes copies of, written as its key: `stardustTemplate: prefabs/level/stardust`.
class Template {
public:
    /// The copy becomes the last child of `parent`. It is awake on return; its `Start` is still to come.
    Object& Instantiate(Object& parent) const;

private:
    friend void Read(const Node& node, Template& value, const ReadContext& context);

    const Node* _prefab = nullptr;
};

template <>
inline constexpr bool kRequiredField<Template> = true;

}  // namespace engine
