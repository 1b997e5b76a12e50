/*
 * Keeps the tree of objects: their poses, their links and whether they are active. A parent owns
 * its children through _children, while _parent is a plain pointer back that Attach and Detach
 * keep in step. The _active flag caches what follows from _activeSelf, _dying and the parent's
 * _active, so RefreshActive has to run after one of these changes. Attach and Detach leave that to
 * their callers.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

void Object::Describe(Schema<Object>& schema) {
    schema.Field("tag", &Object::tag)
        .Field("position", &Object::position)
        .Field("rotation", &Object::rotation)
        .Field("scale", &Object::scale)
        .Operation("SetAngle", &Object::SetAngle)
        .Operation("SetEuler", &Object::SetEuler)
        .Operation("SetActive", &Object::SetActive);
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

Mat4 Object::LocalToWorld() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The scaled axes are the columns, so a point is scaled first, then rotated, then moved.
    const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                     Vec4(position, 1));
    // A scene never moves, which saves its top objects a product.
    return _parent && _parent->_parent ? _parent->LocalToWorld() * local : local;
}

Vec3 Object::WorldPosition() const {
    Vec3 point = position;
    for (const Object* above = _parent; above; above = above->_parent) {
        // With an unrotated parent at x = 10 and scale 2, a point at x = 1 comes out at 10 + 2 * 1
        // = 12.
        point = above->position + above->rotation * (above->scale * point);
    }
    return point;
}

Quat Object::WorldRotation() const {
    return _parent ? _parent->WorldRotation() * rotation : rotation;
}

void Object::SetWorldPosition(Vec3 worldPosition) {
    // The parent's matrix is inverted here, so no scale above may be zero.
    position = _parent ? Vec3(glm::inverse(_parent->LocalToWorld()) * Vec4(worldPosition, 1)) : worldPosition;
}

void Object::SetWorldRotation(Quat worldRotation) {
    rotation = _parent ? glm::inverse(_parent->WorldRotation()) * worldRotation : worldRotation;
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    const auto shouldBeActive = [](const Object& object) {
        return object._activeSelf && !object._dying && (!object._parent || object._parent->_active);
    };
    // The flags below follow from this one, so they stay right when it does not change. Switching
    // on an object below an inactive parent ends here, with just _activeSelf changed.
    if (_active == shouldBeActive(*this)) return;

    // Every flag is settled before the first callback, which may look at any of these objects or change them again.
    std::vector<Component*> affected;
    // Walk reaches a parent before its children, so shouldBeActive reads the parent's new flag.
    // The early return skips one object's components, not its children.
    Walk([&](Object& object) {
        const bool active = shouldBeActive(object);
        if (std::exchange(object._active, active) == active) return;
        for (const auto& component : object._components) {
            if (!active) component->StopAllRoutines();
            affected.push_back(component.get());
        }
    });
    std::ranges::stable_partition(affected, [](const Component* component) { return !component->Type().wakesLate; });
    for (Component* component : affected) component->FollowObject();
}

void Object::Destroy() {
    World::Get().Destroy({this});
}

void Object::DestroyChildren() {
    std::vector<Object*> children;
    for (const auto& child : _children) children.push_back(child.get());
    World::Get().Destroy(children);
}

Object& Object::Scene() {
    return _parent ? _parent->Scene() : *this;
}

const Object& Object::Scene() const {
    return _parent ? _parent->Scene() : *this;
}

void Object::SetParent(Object& parent) {
    if (!_parent || _dying || parent._dying) throw Error("{} cannot be moved to {}", Path(), parent.Path());
    // The search starts at the new parent itself. A loop of parents would own itself, and Path or
    // Scene would never end.
    for (const Object* above = &parent; above; above = above->_parent) {
        if (above == this) throw Error("{} cannot be put inside itself", Path());
    }
    parent.Attach(Detach());
    RefreshActive();
}

void Object::Attach(std::unique_ptr<Object> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
    World::Get().NoteHierarchyChange();
}

// Needs a parent. The caller owns the result, and dropping it destroys the object.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Moved out first, as erasing a filled entry would delete this object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    World::Get().NoteHierarchyChange();
    return self;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "A/B" this looks for "A", which then looks for "B". Of children with the same name, the
    // first is taken.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::_name);
    if (child == _children.end()) return nullptr;
    return slash == path.npos ? child->get() : (*child)->FindChild(path.substr(slash + 1));
}

}  // namespace engine
