#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/names.h"

namespace engine {

/// The life of one `Tracked` thing: a slot, and the generation that the slot had when the thing took it.
class Lifetime {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End() const;

    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that a `Ref` can point to, or that can own a listener.
class Tracked {
public:
    Tracked() : _lifetime(Lifetime::Begin()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

protected:
    ~Tracked() { Expire(); }

    /// Empties every `Ref` to this, ahead of the memory being freed.
    void Expire() { _lifetime.End(); }

private:
    const Lifetime _lifetime;
};

[[noreturn]] void ThrowEmptyReference(std::string_view typeName);

/// A pointer that cannot dangle: it empties itself when its target dies, and following an empty one throws.
/// `T` may be incomplete wherever a `Ref` is only held or followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) ThrowEmptyReference(TypeName<T>());
        return *_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace engine
