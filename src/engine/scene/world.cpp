/*
 * Owns the loaded scenes, runs component callbacks and routines, and takes objects down in two
 * steps. Destroy silences objects and moves them to `_destroyed`; their memory goes only in
 * FreeDestroyed, so code that is still running inside them can return. A component enters the
 * update lists through RunStarts, which Run calls first, so its Start comes before its first
 * update.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

Object& World::AddScene(std::unique_ptr<Object> scene) {
    Object& added = *_scenes.emplace_back(std::move(scene));
    NoteHierarchyChange();
    // Waking comes last, so code that it runs already finds the scene in Scenes().
    added.RefreshActive();
    return added;
}

void World::Destroy(const std::vector<Object*>& objects) {
    std::vector<Object*> tops;
    std::vector<Component*> components;
    for (Object* top : objects) {
        // This skips repeats, objects below an earlier entry, and those that an outer Destroy is
        // already handling.
        if (top->_dying) continue;
        tops.push_back(top);
        top->Walk([&](Object& object) {
            // When a child is listed before its parent, both are tops, but the child's components
            // are collected once.
            if (std::exchange(object._dying, true)) return;
            for (const auto& component : object._components) components.push_back(component.get());
        });
    }

    for (Object* top : tops) top->RefreshActive();
    // Destroyed from inside an OnDisable, an object is inactive already while some components have yet to hear of it.
    for (Component* component : components) component->FollowObject();
    for (Component* component : components) {
        if (component->_stage != Component::Stage::Asleep) component->Guard([component] { component->OnDestroy(); });
    }
    for (Object* top : tops) Bury(*top);
}

void World::Bury(Object& top) {
    top.Walk([](Object& object) {
        object.Expire();
        for (const auto& component : object._components) component->Expire();
    });

    if (top._parent) {
        _destroyed.push_back(top.Detach());
    } else {
        const auto place = std::ranges::find(_scenes, &top, &std::unique_ptr<Object>::get);
        // The pointer is moved out before the slot is erased, or erasing would free the object at
        // once.
        _destroyed.push_back(std::move(*place));
        _scenes.erase(place);
        NoteHierarchyChange();
    }
}

void World::DestroyAll() {
    std::vector<Object*> scenes;
    // Copied out first, because Destroy removes entries from `_scenes`.
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    Destroy(scenes);
    FreeDestroyed();
}

void World::RunStarts() {
    // A start may enable or create further components, which start in the same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // Destroyed or disabled components are passed over, and one queued twice starts once. The
        // queue is cleared afterwards, so one passed over must be queued again.
        if (!component || !component->_running || component->_stage == Component::Stage::Started) continue;

        component->_stage = Component::Stage::Started;
        _fixedUpdating.Add(*component);
        _updating.Add(*component);
        _lateUpdating.Add(*component);
        component->Guard([component] { component->Start(); });
    }
    _starting.clear();
}

void World::Run(RefList<Component>& components, void (Component::*callback)()) {
    RunStarts();
    components.ForEach([callback](Component& component) {
        // An earlier callback in this pass may have disabled the component.
        if (component._running) component.Guard([&] { (component.*callback)(); });
    });
}

RoutineTask& World::AddRoutine(Component& owner, Routine routine) {
    return *_routines.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
}

void World::ResumeRoutines(bool endOfFrame) {
    // The count is taken beforehand, so routines added meanwhile wait for the next pass. Indexing
    // survives the growth of the vector.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->ResumeIfDue(endOfFrame);
}

void World::FreeDestroyed() {
    // Routines go first: their local variables may still point into their components.
    std::erase_if(_routines, [](const auto& task) { return !task->IsRunning(); });
    _destroyed.clear();
}

}  // namespace engine
