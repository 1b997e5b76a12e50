#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The listeners of an `Event`, whatever it carries.
class EventBase {
public:
    /// Gets the address of the event's argument, or null when the event has none.
    using Handler = std::function<void(const void* argument)>;

    void AddUntyped(const Tracked& owner, Handler handler);

    /// Removes every listener that `owner` has added. There is no need to when the owner is being destroyed.
    void Remove(const Tracked* owner);

protected:
    void Dispatch(const void* argument);

private:
    struct Listener {
        Lifetime owner;
        Handler handler;
    };

    void DropEnded();

    std::vector<std::unique_ptr<Listener>> _listeners;
    int _dispatches = 0;
};

/// Calls its listeners in the order in which they were added. It carries nothing (`Event<>`) or one value.
/// A listener ends with its owner, and may add or remove listeners, or destroy objects, while it is being called.
template <class... Argument>
class Event : public EventBase {
    static_assert(sizeof...(Argument) <= 1, "an event carries at most one value");

public:
    /// `listener` is a callable, or a member function of `owner`: `onTimeUp.Add(this, &Hud::HandleTimeUp)`.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        AddUntyped(*owner, [owner, listener]([[maybe_unused]] const void* argument) mutable {
            if constexpr (std::is_member_function_pointer_v<Listener>) {
                (owner->*listener)(*static_cast<const Argument*>(argument)...);
            } else {
                listener(*static_cast<const Argument*>(argument)...);
            }
        });
    }

    void Raise(const Argument&... argument) {
        const void* address = nullptr;
        ((address = &argument), ...);
        Dispatch(address);
    }
};

}  // namespace engine
