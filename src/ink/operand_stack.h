#pragma once

#include <span>
#include <vector>

#include "ink/datum.h"
#include "ink/error.h"

namespace ink {

/// The values that wait for an operator, a call or a choice to use them.
class OperandStack {
public:
    void Push(Datum value) {
        if (_values.size() >= kMaxSize) throw Error("too many values are waiting to be used");
        _values.push_back(std::move(value));
    }

    Datum& Top() {
        if (_values.empty()) throw Error("a value or an argument is missing");
        return _values.back();
    }

    Datum Pop() {
        Datum value = std::move(Top());
        _values.pop_back();
        return value;
    }

    std::int32_t PopInt() { return Pop().As<std::int32_t>(); }
    std::span<const Datum> Values() const { return _values; }

private:
    static constexpr std::size_t kMaxSize = 1'000'000;

    std::vector<Datum> _values;
};

}  // namespace ink
