/*
 * Applies an operator to one or two values and gives back the result as a new value. The two
 * `Apply` functions hand their operands to `OnOne` or `OnTwo`, which pick a handler by operand
 * type. The handler then switches on the operator and returns an empty `Result` for a combination
 * it does not take, which `Apply` turns into an error. No state is kept between calls, and
 * `Program` is read just for its lists and for writing values as text.
 */
#include "ink/operators.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ink/error.h"
#include "ink/program.h"

namespace ink {
namespace {

using enum Operator;
using Type = Datum::Type;

/// Empty when the operator does not take such operands.
using Result = std::optional<Datum>;

// The order must match `Operator`, since `Refuse` and `FindOperator` convert between the two by
// index: "+" stands at 12, and so does `Add`. The size comes from `Intersect`, so that must remain
// the last enumerator.
constexpr std::array<std::string_view, static_cast<std::size_t>(Intersect) + 1> kSpellings = {
    "_",        "!",          "FLOOR",      "CEILING",     "INT", "FLOAT", "LIST_MIN", "LIST_MAX",
    "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT", "+",   "-",     "*",        "/",
    "%",        "POW",        "MIN",        "MAX",         "==",  "!=",    "<",        ">",
    "<=",       ">=",         "&&",         "||",          "?",   "!?",    "L^"};

[[noreturn]] void Refuse(Operator op, const std::string& operands) {
    throw Error("cannot apply " + std::string(kSpellings[static_cast<std::size_t>(op)]) + " to " + operands);
}

// A bool counts as 0 or 1. The result has 64 bits so that sums and products of two 32-bit ints
// cannot overflow before `Wrapped` cuts them down.
std::int64_t IntOf(const Datum& value) {
    const bool* flag = value.If<bool>();
    return flag ? *flag : value.As<std::int32_t>();
}

// An int passes through `float` and so loses the digits that a float cannot hold: 16777217 becomes
// 16777216.
double FloatOf(const Datum& value) {
    const float* number = value.If<float>();
    return number ? *number : static_cast<float>(IntOf(value));
}

// Keeps the low 32 bits, so 2147483647 + 1 gives -2147483648.
Datum Wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

// The range test must hold before `Number` casts to 32 bits, as the cast is undefined outside it.
// NaN fails the comparisons and is no int.
bool IsInt(double value) {
    return value >= INT32_MIN && value <= INT32_MAX && value == std::trunc(value);
}

/// Our compiler writes 2.0 as 2, and arithmetic keeps to the same rule: a whole number is an int.
Datum Number(double value) {
    const float rounded = ToFiniteFloat(value);
    // The double is tested before its float, so that 16777217 stays exact. A result can thus
    // change type: 0.5 + 0.5 gives the int 1, and dividing that by the int 2 rounds down to 0.
    if (IsInt(value)) return static_cast<std::int32_t>(value);
    return IsInt(rounded) ? Datum(static_cast<std::int32_t>(rounded)) : Datum(rounded);
}

template <class T>
T Divisor(T value) {
    // Integer division by zero is undefined in C++, and a float one would give infinity or NaN, so
    // both stop here. Negative zero equals 0 and is caught too.
    if (value == 0) throw Error("division by zero");
    return value;
}

// C++ division cuts towards zero, so one is taken off when there is a remainder and the signs
// differ: -7 / 2 gives -4, while -6 / 2 stays -3.
std::int64_t DivideRoundingDown(std::int64_t left, std::int64_t right) {
    const bool roundedUp = left % right != 0 && (left < 0) != (right < 0);
    return left / right - roundedUp;
}

// Also the last resort of `OnInts` and `OnFloats`, so an operator that is unknown here is refused
// for numbers altogether. `And` and `Or` take anything but 0 as true.
template <class T>
Result CompareNumbers(Operator op, T left, T right) {
    switch (op) {
        case Equal: return left == right;
        case NotEqual: return left != right;
        case Less: return left < right;
        case Greater: return left > right;
        case LessOrEqual: return left <= right;
        case GreaterOrEqual: return left >= right;
        case And: return left != 0 && right != 0;
        case Or: return left != 0 || right != 0;
        default: return {};
    }
}

// A bool arrives here as 0 or 1 and leaves the rounding operators as an int. `ToFloat` does not go
// through `Number`, so a whole float stays a float.
Result OnInt(Operator op, std::int64_t value) {
    switch (op) {
        case Negate: return Wrapped(-value);
        case Not: return value == 0;
        case Floor:
        case Ceiling:
        case ToInt: return Wrapped(value);
        case ToFloat: return static_cast<float>(value);
        default: return {};
    }
}

Result OnInts(Operator op, std::int64_t left, std::int64_t right) {
    switch (op) {
        case Add: return Wrapped(left + right);
        case Subtract: return Wrapped(left - right);
        case Multiply: return Wrapped(left * right);
        case Divide: return Wrapped(DivideRoundingDown(left, Divisor(right)));
        // The remainder takes the sign of the left operand, as in C++: -7 % 2 gives -1.
        case Modulo: return Wrapped(left % Divisor(right));
        // Worked out in floating point, so it does not wrap: 2 to the power 3 is the int 8, to the
        // power -1 the float 0.5, and to the power 40 a float.
        case Power: return Number(std::pow(left, right));
        case Min: return Wrapped(std::min(left, right));
        case Max: return Wrapped(std::max(left, right));
        default: return CompareNumbers(op, left, right);
    }
}

Result OnFloat(Operator op, float value) {
    switch (op) {
        case Negate: return -value;
        case Not: return value == 0;
        case Floor: return std::floor(value);
        case Ceiling: return std::ceil(value);
        // Rounds down and not towards zero: -1.5 becomes -2. A result outside 32 bits stays a
        // float.
        case ToInt: return Number(std::floor(value));
        case ToFloat: return value;
        default: return {};
    }
}

Result OnFloats(Operator op, double left, double right) {
    switch (op) {
        case Add: return Number(left + right);
        case Subtract: return Number(left - right);
        case Multiply: return Number(left * right);
        case Divide: return Number(left / Divisor(right));
        case Modulo: return Number(std::fmod(left, Divisor(right)));
        case Power: return Number(std::pow(left, right));
        case Min: return Number(std::min(left, right));
        case Max: return Number(std::max(left, right));
        default: return CompareNumbers(op, left, right);
    }
}

Result OnTexts(Operator op, const std::string& left, const std::string& right) {
    switch (op) {
        case Add: return Text{left + right};
        case Equal: return left == right;
        case NotEqual: return left != right;
        case Has: return left.find(right) != std::string::npos;
        case HasNot: return left.find(right) == std::string::npos;
        default: return {};
    }
}

Result OnList(Operator op, const List& list, const ListCatalog& lists) {
    switch (op) {
        // Gives the int 0 or 1, where `Not` on a number gives a bool.
        case Not: return Wrapped(list.Empty());
        case ListMin: return lists.Min(list);
        case ListMax: return lists.Max(list);
        case ListAll: return lists.All(list);
        case ListCount: return Wrapped(std::ssize(list.items));
        case ListValue: return lists.MaxValue(list);
        // Just the items are carried over; the other members of the new `List` start at their
        // defaults.
        case ListInvert: return List{.items = lists.Without(lists.All(list), list).items};
        default: return {};
    }
}

/// Whether all of `high` lies above all of `low`. An empty list lies below every other.
bool IsAbove(const List& high, const List& low, const ListCatalog& lists) {
    // Values 3 and 4 lie above 1 and 2, but not above 1 and 3, as the ends may not touch. Two
    // empty lists give false both ways.
    return !high.Empty() && (low.Empty() || lists.MinValue(high) > lists.MaxValue(low));
}

/// Whether neither end of `high` lies below the same end of `low`.
bool IsNotBelow(const List& high, const List& low, const ListCatalog& lists) {
    // Two empty lists give false. Values 2 and 5 against 1 and 6 are neither `>=` nor `<=`, so one
    // comparison cannot be replaced by the negation of another.
    if (high.Empty() || low.Empty()) return !high.Empty();
    return lists.MinValue(high) >= lists.MinValue(low) && lists.MaxValue(high) >= lists.MaxValue(low);
}

Result OnLists(Operator op, const List& left, const List& right, const ListCatalog& lists) {
    switch (op) {
        case Add: return Union(left, right);
        case Subtract: return lists.Without(left, right);
        case Intersect: return Intersection(left, right);
        case Has: return left.HasAll(right);
        case HasNot: return !left.HasAll(right);
        case Equal: return left.SameItems(right);
        case NotEqual: return !left.SameItems(right);
        case Greater: return IsAbove(left, right, lists);
        case Less: return IsAbove(right, left, lists);
        case GreaterOrEqual: return IsNotBelow(left, right, lists);
        case LessOrEqual: return IsNotBelow(right, left, lists);
        default: return {};
    }
}

/// At least one side is a list, and nothing converts to or from one.
Result WithList(Operator op, const Datum& left, const Datum& right, const ListCatalog& lists) {
    // These two need just the truth of each side, so they come before the type checks and accept a
    // list beside another type.
    if (op == And) return left.IsTrue() && right.IsTrue();
    if (op == Or) return left.IsTrue() || right.IsTrue();
    const List* list = left.If<List>();
    // The list must be on the left from here on: list + 1 shifts it, but 1 + list is refused.
    if (!list) return {};
    if (const List* other = right.If<List>()) return OnLists(op, *list, *other, lists);
    if (right.GetType() != Type::Int || (op != Add && op != Subtract)) return {};
    return lists.Shifted(*list, op == Add ? IntOf(right) : -IntOf(right));
}

// A null pointer means that side is not a divert target. Addresses are compared for equality
// alone.
Result OnTargets(Operator op, const DivertTarget* left, const DivertTarget* right) {
    if (!left || !right || (op != Equal && op != NotEqual)) return {};
    return CompareNumbers(op, left->address, right->address);
}

Result OnOne(Operator op, const Datum& operand, const Program& program) {
    switch (operand.GetType()) {
        case Type::Bool:
        case Type::Int: return OnInt(op, IntOf(operand));
        case Type::Float: return OnFloat(op, operand.As<float>());
        case Type::List: return OnList(op, operand.As<List>(), program.lists);
        default: return {};
    }
}

Result OnTwo(Operator op, const Datum& left, const Datum& right, const Program& program) {
    if (left.GetType() == Type::Void || right.GetType() == Type::Void) return {};
    if (left.If<List>() || right.If<List>()) return WithList(op, left, right, program.lists);
    // The later type in `Datum::Type` decides how both sides are read, so the order of its
    // enumerators matters: an int with a float is worked out in floats. Two bools are worked out
    // as ints, so true + true gives 2.
    switch (std::max(left.GetType(), right.GetType())) {
        case Type::Bool:
        case Type::Int: return OnInts(op, IntOf(left), IntOf(right));
        case Type::Float: return OnFloats(op, FloatOf(left), FloatOf(right));
        case Type::Text: return OnTexts(op, left.ToText(program), right.ToText(program));
        default: return OnTargets(op, left.If<DivertTarget>(), right.If<DivertTarget>());
    }
}

}  // namespace

// The match is exact, including case. Negation is spelled "_", which leaves "-" to mean `Subtract`
// alone.
std::optional<Operator> FindOperator(std::string_view spelling) {
    const auto found = std::ranges::find(kSpellings, spelling);
    if (found == kSpellings.end()) return {};
    return static_cast<Operator>(found - kSpellings.begin());
}

// An operator that needs two operands is refused here as well, since the handlers for one operand
// do not list it. `Refuse` does not return, so the dereference below it has a value.
Datum Apply(Operator op, const Datum& operand, const Program& program) {
    Result result = OnOne(op, operand, program);
    if (!result) Refuse(op, std::string(operand.TypeName()));
    return std::move(*result);
}

Datum Apply(Operator op, const Datum& left, const Datum& right, const Program& program) {
    Result result = OnTwo(op, left, right, program);
    if (!result) Refuse(op, std::string(left.TypeName()) + " and " + std::string(right.TypeName()));
    return std::move(*result);
}

}  // namespace ink
