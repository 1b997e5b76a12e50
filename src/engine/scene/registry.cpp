/*
 * Maps the names of component types to their type information and a factory, so that AddType fills
 * the table and Create makes components from it by name.
 */
#include "engine/scene/registry.h"

namespace engine {

void Registry::AddType(const TypeInfo& type, Factory create, void* (*toComponent)(void*)) {
    const auto [place, added] = _entries.emplace(type.name, Entry{type, create});
    if (!added) throw Error("two component types are called {}", type.name);
    place->second.type.Inherit(InfoOf<Component>(), toComponent);
}

std::unique_ptr<Component> Registry::Create(std::string_view typeName, Object& object) const {
    const auto found = _entries.find(typeName);
    if (found == _entries.end()) throw Error("there is no component type \"{}\"", typeName);

    std::unique_ptr<Component> component = found->second.create();
    component->_object = &object;
    // Points into the map entry, which stays in place when more types are added.
    component->_type = &found->second.type;
    return component;
}

// The names come out sorted, as the map keeps them.
std::vector<std::string_view> Registry::TypeNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

Component* FindComponent(const Object& object, std::string_view typeName) {
    for (const auto& component : object.Components()) {
        // Names must be equal, so a derived type does not match its base, unlike in Object::Find.
        if (component->Type().name == typeName) return component.get();
    }
    return nullptr;
}

}  // namespace engine
