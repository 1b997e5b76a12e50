/*
 * Turns object paths in content into objects, and lists of calls into event handlers.
 * ReadListeners sends each call through OperationTarget::Resolve, which finds the object, then the
 * component, then every overload of the named operation. BindFixed or BindForwarding picks one
 * overload and makes a handler of it, which Contained wraps before it joins the event. Names and
 * fixed arguments are settled while reading, so a faulty entry fails there and not when the event
 * is raised.
 */
#include "engine/scene/wiring.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

using Operation = TypeInfo::Operation;

// Null ends the walk, whether a child is not found or ".." climbs past the top object. From an
// object A, "../X" goes to A's parent and then to its child X.
Object* Follow(Object* object, std::string_view path) {
    for (const std::string_view step : Split(path, '/')) {
        if (!object) break;
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            object = object->FindChild(step).Get();
        }
    }
    return object;
}

// Picks a starting object by how the path begins, then leaves the steps to Follow. Null means that
// nothing was found.
Object* Search(std::string_view path, Object* origin, const std::function<bool(const Object&)>& fits) {
    if (path.starts_with('/')) return Follow(&origin->Scene(), path.substr(1));
    if (path.starts_with('.')) return Follow(origin, path);

    const std::string_view firstStep = path.substr(0, path.find('/'));
    for (Object* scope = origin; scope; scope = scope->Parent()) {
        // The origin itself is tried first. Without a `fits`, "^" is looked up like the name of a
        // child.
        if (path == "^" && fits && fits(*scope)) return scope;
        // The first step alone decides the scope. If the nearest "Panel" has no "Title",
        // "Panel/Title" gives null, even when a "Panel" further up has one.
        if (scope->FindChild(firstStep)) return Follow(scope, path);
    }
    return nullptr;
}

EventBase::Handler BindFixed(const Operation& operation, void* self, const Node& with, const ReadContext& context) {
    const std::size_t count = operation.parameters.size();
    // A single parameter takes the whole node, so its value may itself be a list. With two or
    // more, each list item is one argument.
    const auto nodes = count == 1 ? std::span(&with, 1) : with.Items();
    if (count == 0 || nodes.size() != count) with.Fail("{} takes {} arguments", operation.name, count);

    // `values` owns the arguments and `arguments` points at them. Copies of the handler share the
    // same heap objects, so the pointers hold in each copy.
    std::vector<std::shared_ptr<void>> values;
    std::vector<const void*> arguments;
    for (std::size_t i = 0; i < count; ++i) {
        if (!operation.parameters[i]->read) with.Fail("only an event can supply the argument of {}", operation.name);
        values.push_back(with.Blame([&] { return operation.parameters[i]->Make(nodes[i], context); }));
        arguments.push_back(values.back().get());
    }
    // The operation is captured by reference, so the type's table of operations has to outlive the
    // handler.
    return [&operation, self, values, arguments](const void*) { operation.call(self, arguments.data()); };
}

// Tries the overloads in the order they are listed, and the first that can read the value wins.
// The list must not be empty, which Resolve ensures.
EventBase::Handler BindFixed(const OperationTarget& target, const Node& with, const ReadContext& context) {
    for (const Operation* overload : std::span(target.overloads).first(target.overloads.size() - 1)) {
        try {
            return BindFixed(*overload, target.self, with, context);
        } catch (const ContentError&) {
            // The value does not fit this overload; the last one's complaint is the one reported.
        }
    }
    return BindFixed(*target.overloads.back(), target.self, with, context);
}

// Prefers the overload whose one parameter has exactly the event's argument type; nothing is
// converted, so an int event does not match a float parameter. Failing that, an overload without
// parameters is taken and the argument is dropped.
EventBase::Handler BindForwarding(const OperationTarget& target, const Node& entry, const std::type_info* argument) {
    auto chosen = std::ranges::find_if(target.overloads, [argument](const Operation* overload) {
        return argument && overload->parameters.size() == 1 && *overload->parameters[0]->id == *argument;
    });
    if (chosen == target.overloads.end()) {
        chosen = std::ranges::find_if(target.overloads, [](const Operation* each) { return each->parameters.empty(); });
    }
    if (chosen == target.overloads.end()) {
        entry.Fail("{} takes an argument that this event does not carry; expected \"with\"", entry.Text());
    }
    // An operation expects an array of pointers to its arguments. The address of `value` serves as
    // such an array with one element.
    return [operation = *chosen, self = target.self](const void* value) { operation->call(self, &value); };
}

// Each wired operation is a callback of its own: one that throws is logged, and those after it still run.
EventBase::Handler Contained(EventBase::Handler handler, const Object& object, std::string operation) {
    return [handler = std::move(handler), &object, operation = std::move(operation)](const void* value) {
        try {
            handler(value);
        } catch (const std::exception& failure) {
            LogError("{} on {}: {}", operation, object.Path(), failure.what());
        }
    };
}

}  // namespace

Object& ResolvePath(std::string_view path, Object* origin, const std::function<bool(const Object&)>& fits) {
    if (!origin) throw Error("only a scene or a prefab can refer to an object");
    Object* found = Search(path, origin, fits);
    if (!found) throw Error("there is no object \"{}\", seen from {}", path, origin->Path());
    return *found;
}

// The entry's key is the path and its text is the type and operation, so the text is split first:
// "^" needs the type name to know what to look for.
OperationTarget OperationTarget::Resolve(const Node& entry, const ReadContext& context) {
    const auto parts = Split(entry.Text(), '.');
    if (parts.size() != 2) entry.Fail("expected Type.Operation, not \"{}\"", entry.Text());
    const std::string_view typeName = parts[0];

    const auto hasIt = [typeName](const Object& object) { return FindComponent(object, typeName) != nullptr; };
    Object& object = entry.Blame([&]() -> Object& { return ResolvePath(entry.Key(), context.origin, hasIt); });

    const TypeInfo* type = &InfoOf<Object>();
    OperationTarget target{&object, &object, &object, {}};
    if (typeName != type->name) {
        Component* component = FindComponent(object, typeName);
        if (!component) entry.Fail("{} has no {}", object.Path(), typeName);
        type = &component->Type();
        // The cast to void* gives the address of the complete object, which may differ from that
        // of its Component part. An operation gets only this untyped pointer.
        target = {component, dynamic_cast<void*>(component), &object, {}};
    }

    for (const Operation& operation : type->operations) {
        if (operation.name == parts[1]) target.overloads.push_back(&operation);
    }
    if (target.overloads.empty()) entry.Fail("{} has no operation \"{}\"", typeName, parts[1]);
    return target;
}

void ReadListeners(const Node& node, EventBase& event, const std::type_info* argument, const ReadContext& context) {
    for (const Node& call : node.Items()) {
        const Node* with = call.Find("with");
        const auto entries = call.Entries();
        // The call has to come first, because entries[0] is read as the call below. A "with" that
        // stands alone or in front is refused.
        if (entries.size() != (with ? 2 : 1) || with == entries.data()) {
            call.Fail("expected \"Path: Type.Operation\", and at most a \"with\" after it");
        }
        const auto target = OperationTarget::Resolve(entries[0], context);
        // A "with" takes precedence: the event's own argument is then ignored.
        auto handler = with ? BindFixed(target, *with, context) : BindForwarding(target, entries[0], argument);
        event.AddUntyped(*target.owner, Contained(std::move(handler), *target.object, entries[0].Text()));
    }
}

}  // namespace engine
