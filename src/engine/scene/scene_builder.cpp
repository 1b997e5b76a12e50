/*
 * Turns scene and prefab descriptions into objects in two passes. The first builds the tree: each
 * object's descriptions are expanded into layers, innermost prefab first, and applied in that
 * order so that later values win. Components made on the way are noted in _pending with the nodes
 * that describe them. ReadFields is the second pass and has to come after the whole tree is built.
 * Waking is left to the caller.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/content.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// Prefabs that use themselves, directly or through a child, would otherwise never end.
constexpr int kMaxNesting = 48;

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

std::unique_ptr<Object> SceneBuilder::BuildScene(std::string_view name, bool thorough) {
    auto scene = std::make_unique<Object>(std::string(name));
    SceneBuilder builder(thorough);
    const Node& document = Content::Get().Document(fmt::format("scenes/{}", name));
    // A blank file is damage; a scene meant to be empty says so with "[]".
    if (document.IsBlank()) document.Fail("expected a list of the scene's objects, but the file holds nothing");
    builder.BuildChildren({&document}, *scene);
    builder.ReadFields();
    return scene;
}

const Node& SceneBuilder::Prefab(std::string_view key) {
    const Node& document = Content::Get().Document(key);
    if (document.IsBlank()) document.Fail("expected an object, but the file holds nothing");
    return document;
}

// RefreshActive comes last because it may run the components' callbacks, which need their fields.
Object& SceneBuilder::Instantiate(const Node& prefab, Object& parent) {
    if (parent._dying) throw Error("nothing can be added to {}, which is being destroyed", parent.Path());
    Object& copy = SceneBuilder(false).BuildWhole(prefab, parent);
    copy.RefreshActive();
    return copy;
}

// The pointer from Detach is dropped, which destroys the copy at once. Without RefreshActive,
// nothing in it has woken.
void SceneBuilder::TryOut(const Node& prefab, Object& parent) {
    SceneBuilder(true).BuildWhole(prefab, parent).Detach();
}

Object& SceneBuilder::BuildWhole(const Node& prefab, Object& parent) {
    const std::size_t childrenBefore = parent._children.size();
    try {
        Object& object = BuildObject({&prefab}, parent);
        ReadFields();
        return object;
    } catch (...) {
        // BuildObject can throw before it attaches anything, and then the last child is an older
        // object that must stay. With 3 children before, a count of 4 means that the last one is
        // the half-built object, which is dropped here.
        if (parent._children.size() > childrenBefore) parent._children.back()->Detach();
        throw;
    }
}

void SceneBuilder::Expand(const Node& description, Layers& layers, int depth) {
    if (const Node* use = description.Find("use")) {
        if (depth > kMaxNesting) use->Fail("this prefab uses itself");
        // The prefab goes in before its user. If an object uses A, and A uses B, the layers are B,
        // A, object.
        Expand(use->Blame([use]() -> const Node& { return Prefab(use->Text()); }), layers, depth + 1);
    }
    layers.push_back(&description);
}

void SceneBuilder::BuildChildren(const Layers& lists, Object& parent) {
    std::vector<Layers> children;
    for (const Node* list : lists) {
        // Tells an override from a duplicate. If a prefab lists Door and Lamp, and the next list
        // holds Lamp and Key, inherited is 2: Lamp at index 1 gains a layer, and Key is added at
        // index 2. A second Key is then found at 2, which is not below 2, and fails.
        const auto inherited = std::ssize(children);
        for (const Node& item : list->Items()) {
            const std::string& name = item.At("name").Text();
            const auto same = std::ranges::find_if(
                children, [&name](const Layers& child) { return child.front()->At("name").Text() == name; });
            if (same == children.end()) {
                children.push_back({&item});
            } else if (same - children.begin() < inherited) {
                same->push_back(&item);
            } else {
                item.Fail("there is already an object \"{}\" here", name);
            }
        }
    }
    for (const Layers& child : children) BuildObject(child, parent);
}

Object& SceneBuilder::BuildObject(const Layers& descriptions, Object& parent) {
    const Node& name = descriptions.front()->At("name");
    // Expand catches prefabs that use themselves directly. One that does so through a child makes
    // the tree deeper instead, which is caught here.
    if (DepthOf(parent) > kMaxNesting) name.Fail("this prefab contains itself");
    parent.Attach(std::make_unique<Object>(name.Text()));
    Object& object = *parent._children.back();

    Layers layers;
    for (const Node* description : descriptions) Expand(*description, layers);

    // The lists of all layers are built together, so that an override finds the child it changes
    // instead of making a second one.
    Layers childLists;
    for (const Node* layer : layers) {
        ApplyLayer(*layer, object);
        if (const Node* list = layer->Find("children")) childLists.push_back(list);
    }
    BuildChildren(childLists, object);
    return object;
}

void SceneBuilder::ApplyLayer(const Node& layer, Object& object) {
    const auto& objectFields = InfoOf<Object>().fields;
    for (const Node& entry : layer.Entries()) {
        const std::string& key = entry.Key();
        const auto field = std::ranges::find(objectFields, key, &TypeInfo::Field::name);
        if (field != objectFields.end()) {
            field->read(&object, entry, {});
        } else if (key == "active") {
            // Set directly, as SetActive would wake the object before its fields are read.
            object._activeSelf = ReadAs<bool>(entry);
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            // A component named in several layers is made once and collects a node from each.
            entry.Blame([&] { AddComponent(key, layer, object).layers.push_back(&entry); });
        } else if (key != "name" && key != "use" && key != "children") {
            entry.Fail(
                "expected name, use, active, tag, position, rotation, scale, children or a component, not \"{}\"", key);
        }
    }
}

SceneBuilder::Pending& SceneBuilder::AddComponent(std::string_view typeName, const Node& owner, Object& object) {
    if (const Component* existing = FindComponent(object, typeName)) {
        // Each component here was added together with a pending entry, so the search succeeds. It
        // starts at the back, where this object's entries are.
        return *std::ranges::find(_pending.rbegin(), _pending.rend(), existing, &Pending::component);
    }

    std::unique_ptr<Component> component = Registry::Get().Create(typeName, object);
    // Siblings go in first and so stand before this component. One that no layer names keeps an
    // empty list of layers.
    for (const std::string_view sibling : component->Type().siblings) AddComponent(sibling, owner, object);
    object._components.push_back(std::move(component));
    // The reference holds until the next component is added, since _pending may then move its
    // entries.
    return _pending.emplace_back(Pending{object._components.back().get(), {}, &owner});
}

void SceneBuilder::ReadFields() {
    for (const Pending& pending : _pending) {
        Component& component = *pending.component;
        const ReadContext context{&component.GetObject(), _thorough};
        // The cast to void* gives the address of the complete object, which can differ from that
        // of its Component base.
        pending.owner->Blame(
            [&] { component.Type().ReadFields(pending.layers, dynamic_cast<void*>(&component), context); });
    }
}

}  // namespace engine
