#pragma once

#include <typeinfo>

#include "engine/assets/read.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// How scene files point at objects, and bind events to operations.
//
// A path is one of:
//   /Hud/Pause    from the top of the scene
//   Panel/Title   from the nearest object that has a child "Panel": this one, else its parent, and so on upward
//   .  ..  ../X   this object, its parent, a sibling
//   ^             the nearest object, from this one upward, that has the component asked for

namespace engine {

/// The object at `path`, seen from `origin`. `fits` tells what "^" is looking for.
Object& ResolvePath(std::string_view path, Object* origin, const std::function<bool(const Object&)>& fits);

/// An object, or its component of type `T`, by the object's path.
template <class T>
void Read(const Node& node, Ref<T>& reference, const ReadContext& context) {
    if constexpr (std::is_same_v<T, Object>) {
        reference = &ResolvePath(node.Text(), context.origin, nullptr);
    } else {
        const auto hasIt = [](const Object& object) { return static_cast<bool>(object.Find<T>()); };
        const Object& object = ResolvePath(node.Text(), context.origin, hasIt);
        reference = object.Get<T>();
    }
}

/// The operations that an entry `Path: Type.Name` can mean. The type is a component of the object, or `Object`.
struct OperationTarget {
    static OperationTarget Resolve(const Node& entry, const ReadContext& context);

    const Tracked* owner;
    void* self;
    Object* object;
    std::vector<const TypeInfo::Operation*> overloads;
};

void ReadListeners(const Node& node, EventBase& event, const std::type_info* argument, const ReadContext& context);

/// A list of calls. An operation gets the fixed value `with` (a list, for several parameters) when there is one,
/// and otherwise the event's own argument if it takes one:
///
///     onActivate:
///       - /Talks/RestHint: QVTalkieSpecTrigger.Trigger
///       - {Glow: Object.SetActive, with: true}
template <class... Argument>
void Read(const Node& node, Event<Argument...>& event, const ReadContext& context) {
    const std::type_info* argument = nullptr;
    ((argument = &typeid(Argument)), ...);
    ReadListeners(node, event, argument, context);
}

}  // namespace engine
