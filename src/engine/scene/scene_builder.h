#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Makes objects out of scene and prefab files. Nothing wakes until every object exists and every field is set.
///
/// A scene file is a list of objects, and a prefab file is one. An object is a map of
///
///     name: FirstRest
///     use: prefabs/checkpoint    # start from a prefab; whatever else is given overrides it
///     active: false
///     position: [12, 3.5]        # also rotation, scale and tag
///     Checkpoint: {...}          # components, by their capitalised type names, with their fields
///     children: [...]            # a child with the name of one of the prefab's children overrides that child
class SceneBuilder {
public:
    /// Builds scenes/NAME.yaml without waking it. A thorough build also tries out every template. A blank file is
    /// refused; an empty scene is written "[]".
    static std::unique_ptr<Object> BuildScene(std::string_view name, bool thorough = false);

    /// The prefab file KEY.yaml. Throws when it is missing, or blank.
    static const Node& Prefab(std::string_view key);

    /// Builds a prefab as the last child of `parent`, and wakes it if the parent is active.
    static Object& Instantiate(const Node& prefab, Object& parent);

    /// Builds a prefab below `parent`, thoroughly, only to see that it can be done.
    static void TryOut(const Node& prefab, Object& parent);

private:
    /// The descriptions of one thing, from the innermost prefab to the last override.
    using Layers = std::vector<const Node*>;

    /// Fields that wait until every object that they may refer to exists.
    struct Pending {
        Component* component;
        Layers layers;
        const Node* owner;
    };

    explicit SceneBuilder(bool thorough) : _thorough(thorough) {}

    static void Expand(const Node& description, Layers& layers, int depth = 0);

    Object& BuildWhole(const Node& prefab, Object& parent);
    void BuildChildren(const Layers& lists, Object& parent);
    Object& BuildObject(const Layers& descriptions, Object& parent);
    void ApplyLayer(const Node& layer, Object& object);
    Pending& AddComponent(std::string_view typeName, const Node& owner, Object& object);
    void ReadFields();

    bool _thorough;
    std::vector<Pending> _pending;
};

}  // namespace engine
