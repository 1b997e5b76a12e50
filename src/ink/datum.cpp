#include "ink/datum.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "ink/error.h"
#include "ink/program.h"

namespace ink {
namespace {

/// The fewest digits that read back as the same float, with no exponent.
std::string ShortestDigits(float value) {
    if (value == 0) return "0";  // never "-0"
    std::array<char, 64> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

}  // namespace

std::string_view Datum::TypeName() const {
    constexpr std::array kNames = {"no value", "a bool",   "an int",          "a float",
                                   "a list",   "a string", "a divert target", "a reference"};
    return kNames[_value.index()];
}

bool Datum::IsTrue() const {
    switch (GetType()) {
        case Type::Void: return false;
        case Type::Bool: return As<bool>();
        case Type::Int: return As<std::int32_t>() != 0;
        case Type::Float: return As<float>() != 0;
        case Type::List: return !As<List>().Empty();
        case Type::Text: return !As<Text>().chars.empty();
        default: throw Error(std::string(TypeName()) + " cannot be a condition");
    }
}

std::string Datum::ToText(const Program& program) const {
    switch (GetType()) {
        case Type::Void: break;
        case Type::Bool: return As<bool>() ? "true" : "false";
        case Type::Int: return std::to_string(As<std::int32_t>());
        case Type::Float: return ShortestDigits(As<float>());
        case Type::List: return program.lists.ToText(As<List>());
        case Type::Text: return As<Text>().chars;
        case Type::DivertTarget: return "DivertTargetValue(" + program.PathOf(As<DivertTarget>().address) + ")";
        case Type::Reference: return "VariablePointerValue(" + program.variableNames[As<Reference>().name] + ")";
    }
    return {};
}

void Datum::RefuseAs(const Datum& expected) const {
    throw Error("expected " + std::string(expected.TypeName()) + " but found " + std::string(TypeName()));
}

float ToFiniteFloat(double value) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        throw Error("the number is not one that a float holds");
    }
    return static_cast<float>(value);
}

}  // namespace ink
