#pragma once

#include "engine/core/error.h"
#include "engine/core/names.h"

namespace engine {

/// Base of the facilities that the engine owns one of. `T::Get()` reaches it for as long as it exists.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!_current) throw Error("no {} is running", TypeName<T>());
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        if (_current) throw Error("a second {} cannot run beside the first", TypeName<T>());
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace engine
