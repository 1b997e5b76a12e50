#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

/// The component types that scene files may name.
class Registry : public Service<Registry> {
public:
    template <class... Components>
    void Add() {
        (AddType(InfoOf<Components>(), &Make<Components>, &ToComponent<Components>), ...);
    }

    /// Throws for an unknown type.
    std::unique_ptr<Component> Create(std::string_view typeName, Object& object) const;

    std::vector<std::string_view> TypeNames() const;

private:
    using Factory = std::unique_ptr<Component> (*)();

    struct Entry {
        TypeInfo type;
        Factory create;
    };

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    template <class T>
    static void* ToComponent(void* self) {
        return static_cast<Component*>(static_cast<T*>(self));
    }

    void AddType(const TypeInfo& type, Factory create, void* (*toComponent)(void*));

    std::map<std::string_view, Entry> _entries;
};

/// The component of `object` whose type has exactly this name, or null.
Component* FindComponent(const Object& object, std::string_view typeName);

}  // namespace engine
