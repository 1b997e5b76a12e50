/*
 * Turns a prefab's key into a pointer to its content node while content is read, and later hands
 * that node to the scene builder for each copy.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene_builder.h"

namespace engine {

Object& Template::Instantiate(Object& parent) const {
    if (!_prefab) ThrowEmptyReference("template");
    return SceneBuilder::Instantiate(*_prefab, parent);
}

void Read(const Node& node, Template& value, const ReadContext& context) {
    value._prefab = &node.Blame([&]() -> const Node& { return SceneBuilder::Prefab(node.Text()); });
    if (context.thorough && context.origin) SceneBuilder::TryOut(*value._prefab, *context.origin);
}

}  // namespace engine
