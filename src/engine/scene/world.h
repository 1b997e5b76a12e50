#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref_list.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

/// Owns the objects of all loaded scenes, and calls their components and routines at the moments of a frame.
class World : public Service<World> {
public:
    /// The loaded scenes, oldest first.
    const std::vector<std::unique_ptr<Object>>& Scenes() const { return _scenes; }

    /// Takes a built scene and wakes it.
    Object& AddScene(std::unique_ptr<Object> scene);

    /// Disables everything in and below `objects`, then calls `OnDestroy`, and only then empties the references.
    void Destroy(const std::vector<Object*>& objects);
    void DestroyAll();

    /// Changes whenever an object is created, moved to another parent or destroyed.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

    void RunStarts();
    void RunFixedUpdate() { Run(_fixedUpdating, &Component::FixedUpdate); }
    void RunUpdate() { Run(_updating, &Component::Update); }
    void RunRoutines() { ResumeRoutines(false); }
    void RunLateUpdate() { Run(_lateUpdating, &Component::LateUpdate); }
    void RunEndOfFrameRoutines() { ResumeRoutines(true); }

    /// Frees ended routines and destroyed objects. No game code may be on the stack.
    void FreeDestroyed();

private:
    friend class Component;
    friend class Object;

    void QueueStart(Component& component) { _starting.emplace_back(&component); }
    RoutineTask& AddRoutine(Component& owner, Routine routine);
    void NoteHierarchyChange() { ++_hierarchyVersion; }

    void Run(RefList<Component>& components, void (Component::*callback)());
    void ResumeRoutines(bool endOfFrame);
    void Bury(Object& object);

    std::vector<std::unique_ptr<Object>> _scenes;
    std::vector<std::unique_ptr<Object>> _destroyed;
    std::vector<std::unique_ptr<RoutineTask>> _routines;
    std::vector<Ref<Component>> _starting;
    RefList<Component> _fixedUpdating;
    RefList<Component> _updating;
    RefList<Component> _lateUpdating;
    std::uint64_t _hierarchyVersion = 0;
};

}  // namespace engine
