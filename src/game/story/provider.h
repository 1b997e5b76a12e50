#pragma once

#include <functional>

#include "game/prelude.h"

namespace Quorvel {

template <class Signature>
class Provider;

/// A member function that a component lends to the story, for as long as that component exists.
template <class Result, class Argument>
class Provider<Result(Argument)> {
public:
    /// `TryConsumeSP.Set(this, &Wallet::TryConsume)`.
    template <class Owner, class Method>
    void Set(Owner* owner, Method method) {
        _owner = owner->GetLifetime();
        _function = std::bind_front(method, owner);
    }

    /// Takes back what `owner` has lent. What another has lent since stays.
    void Clear(const Tracked* owner) {
        if (_owner == owner->GetLifetime()) _owner = {};
    }

    /// Without a lender the result is empty: false, no value, or nothing.
    Result operator()(Argument argument) const { return _owner.IsAlive() ? _function(argument) : Result(); }

private:
    Lifetime _owner;
    std::function<Result(Argument)> _function;
};

}  // namespace Quorvel
