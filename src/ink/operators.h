#pragma once

#include <optional>
#include <string_view>

#include "ink/datum.h"

namespace ink {

enum class Operator {
    // Unary
    Negate,
    Not,
    Floor,
    Ceiling,
    ToInt,
    ToFloat,
    ListMin,
    ListMax,
    ListAll,
    ListCount,
    ListValue,
    ListInvert,
    // Binary
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Power,
    Min,
    Max,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    And,
    Or,
    Has,
    HasNot,
    Intersect,
};

/// The operator that compiled stories spell this way.
std::optional<Operator> FindOperator(std::string_view spelling);

inline bool IsUnary(Operator op) {
    return op < Operator::Add;
}

/// Both throw for operands of the wrong type, and the second for a division by zero. Ints wrap around at 32 bits.
Datum Apply(Operator op, const Datum& operand, const Program& program);
Datum Apply(Operator op, const Datum& left, const Datum& right, const Program& program);

}  // namespace ink
