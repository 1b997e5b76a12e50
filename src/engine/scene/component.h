#pragma once

#include <cstdint>
#include <exception>

#include "engine/assets/schema.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/wiring.h"

namespace engine {

/// One part of an object. Scene files create it and set the fields that its `Describe` names; the engine then calls
/// the callbacks below. Its listeners, routines and tweens end with it, so it never has to take them back.
class Component : public Tracked {
public:
    /// What every component offers; a derived type need not extend it.
    static void Describe(Schema<Component>& schema);

    virtual ~Component() = default;

    Object& GetObject() const { return *_object; }
    const TypeInfo& Type() const { return *_type; }

    /// Another component of the same object. `Find` may be empty; `Get` throws instead.
    template <class T>
    Ref<T> Find() const {
        return _object->Find<T>();
    }
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }

    /// The component's own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`: the component is awake and enabled, and its object is active.
    bool IsRunning() const { return _running; }

    /// Runs `step` on this component's behalf. An exception is logged with the object's path, and gives false.
    template <class Step>
    bool Guard(Step&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& failure) {
            LogFailure(failure);
            return false;
        }
    }

protected:
    /// Once, when the object first becomes active, even if the component is disabled. All fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before the first update. Everything that was loaded with the component is awake by then.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Only for a component that has woken. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// Runs a routine at once, up to its first wait. It goes on while the component is disabled, and stops when the
    /// object is deactivated or destroyed. Throws on an inactive object.
    RoutineHandle StartRoutine(Routine routine);

    /// Stops the routine that `handle` holds, and starts this one in its place.
    void StartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

private:
    friend class Object;
    friend class Registry;
    friend class RoutineTask;
    friend class World;

    enum class Stage { Asleep, Waking, Awake, Started };

    // Override these to be called in each physics step, each frame, and after each frame's routines and tweens.
    // The defaults take the component off the list, so that one with nothing to do costs nothing.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Wakes, enables or disables the component as its object's state asks.
    void FollowObject();
    void LogFailure(const std::exception& failure) const;

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::uint32_t _routineEpoch = 0;
    Stage _stage = Stage::Asleep;
    bool _enabled = true;
    bool _running = false;
};

/// Calls `visit` with each running component of `object` that is a `Listener`, guarded. False if there was none.
template <class Listener, class Visit>
bool Notify(const Object& object, Visit&& visit) {
    bool heard = false;
    for (const auto& component : object.Components()) {
        Listener* listener = component->IsRunning() ? dynamic_cast<Listener*>(component.get()) : nullptr;
        if (!listener) continue;
        heard = true;
        component->Guard([&] { visit(*listener); });
    }
    return heard;
}

}  // namespace engine
