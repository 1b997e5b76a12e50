/*
 * Keeps each listener with the lifetime of its owner, and skips or drops those whose lifetime has
 * ended.
 */
#include "engine/core/event.h"

namespace engine {

void EventBase::AddUntyped(const Tracked& owner, Handler handler) {
    DropEnded();
    _listeners.push_back(std::make_unique<Listener>(Listener{owner.GetLifetime(), std::move(handler)}));
}

void EventBase::Remove(const Tracked* owner) {
    for (const auto& listener : _listeners) {
        // Only marked as ended, not erased, because a running Dispatch goes through the list by
        // index.
        if (listener->owner == owner->GetLifetime()) listener->owner = {};
    }
}

void EventBase::Dispatch(const void* argument) {
    struct Scope {
        int& dispatches;
        ~Scope() { --dispatches; }
    } const scope{++_dispatches};

    // The count is fixed first, so a listener added meanwhile is not called by this dispatch.
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
        Listener& listener = *_listeners[i];
        if (listener.owner.IsAlive()) listener.handler(argument);
    }
}

void EventBase::DropEnded() {
    // A handler that is running must keep its captures.
    if (_dispatches > 0) return;
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
}

}  // namespace engine
