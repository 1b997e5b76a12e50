/*
 * Carries a component through waking, enabling and disabling, and starts its routines.
 * FollowObject compares the wanted state with the current one and makes the callbacks; SetEnabled
 * goes through it once the component has begun to wake, and before that only stores the switch.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_stage != Stage::Asleep) FollowObject();
}

void Component::FollowObject() {
    if (_stage == Stage::Asleep && _object->IsActive()) {
        // If Awake calls SetEnabled, this stage keeps OnEnable from running until Awake is done.
        _stage = Stage::Waking;
        Guard([this] { Awake(); });
        _stage = Stage::Awake;
    }

    const bool running = _stage >= Stage::Awake && _enabled && _object->IsActive();
    // The flag changes before the callback, so a nested call sees the new state and does not
    // repeat it.
    if (std::exchange(_running, running) == running) return;
    if (running && _stage == Stage::Awake) World::Get().QueueStart(*this);
    Guard([this, running] { running ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    StartRoutine(handle, std::move(routine));
    return handle;
}

void Component::StartRoutine(RoutineHandle& handle, Routine routine) {
    if (!_object->IsActive()) throw Error("a routine cannot start on the inactive object {}", _object->Path());
    handle.Stop();
    RoutineTask& task = World::Get().AddRoutine(*this, std::move(routine));
    // The handle is set before the first run, in which the routine may already use it.
    handle._task = &task;
    task.Resume();
}

void Component::FixedUpdate() {
    World::Get()._fixedUpdating.Remove(*this);
}

void Component::Update() {
    World::Get()._updating.Remove(*this);
}

void Component::LateUpdate() {
    World::Get()._lateUpdating.Remove(*this);
}

void Component::LogFailure(const std::exception& failure) const {
    LogError("{} on {}: {}", _type->name, _object->Path(), failure.what());
}

}  // namespace engine
