#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/schema.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// A named node of a scene. It has a place in the world, children, and the components that make it do something.
/// A scene is itself an object without a parent, named after the scene.
class Object final : public Tracked {
public:
    static void Describe(Schema<Object>& schema);

    explicit Object(std::string name);
    ~Object();

    const std::string& Name() const { return _name; }
    const std::string& SceneName() const { return Scene()._name; }

    /// "Scene/Parent/Name", for messages.
    std::string Path() const;

    std::string tag;

    // The pose, relative to the parent.
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    /// Turns the object to this many degrees about z, counter-clockwise.
    void SetAngle(float degrees) { SetEuler({0, 0, degrees}); }
    void SetEuler(Vec3 degrees) { rotation = FromEuler(degrees); }

    /// Turns the object further, about its own axes.
    void Rotate(Vec3 degrees) { rotation = glm::normalize(rotation * FromEuler(degrees)); }

    Mat4 LocalToWorld() const;
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;
    Vec3 Forward() const { return WorldRotation() * Vec3(0, 0, 1); }
    void SetWorldPosition(Vec3 worldPosition);
    void SetWorldRotation(Quat worldRotation);
    void LookAt(Vec3 worldPoint) { SetWorldRotation(LookRotation(worldPoint - WorldPosition())); }

    /// Whether the object and all its parents are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    /// Disables and destroys the object with all that is below it, at once. The memory lasts until the end of the
    /// frame, so a component may destroy its own object and return normally.
    void Destroy();
    void DestroyChildren();

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& Scene();
    const Object& Scene() const;

    /// Makes this the last child of `parent`. Its pose relative to its parent stays the same.
    void SetParent(Object& parent);

    /// The descendant at "Child/Grandchild", or an empty reference.
    Ref<Object> FindChild(std::string_view path) const;

    /// The first component that is a `T`. `Find` gives an empty reference when there is none; `Get` throws.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        const Ref<T> found = Find<T>();
        if (!found) throw Error("{} has no {}", Path(), TypeName<T>());
        return found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> FindInParents() const {
        const Ref<T> found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Visits this object and then everything below it, in file order.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : _children) child->Walk(visit);
    }

private:
    friend class SceneBuilder;
    friend class World;

    /// Brings the components here and below in line with whether their objects are now active.
    void RefreshActive();
    void Attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
};

}  // namespace engine
