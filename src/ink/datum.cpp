/*
 * Names, tests and prints the values a story computes with, each by the type that the variant
 * holds, and narrows doubles to floats. Float printing relies on values being finite, as the
 * narrowing ensures, since it expects to find digits and an exponent.
 */
#include "ink/datum.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "ink/error.h"
#include "ink/program.h"

namespace ink {
namespace {

/// The fewest digits that read back as the same float, written out in full unless the number is very large or very
/// small: 0.1, 16777216, 100000000000000000000, 1e+21, 1.5e-7. This is how inkjs writes its numbers, so that the two
/// differ only where a 32-bit float has fewer digits to give.
std::string ShortestDigits(float value) {
    if (value == 0) return "0";  // never "-0"
    std::array<char, 64> buffer;
    // Gives the shortest digits in scientific form: 1234.5 becomes "1.2345e+03", which the steps
    // below take apart into digits "12345" and exponent 3.
    const std::string_view scientific(
        buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr);

    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits(scientific.substr(negative, e - negative));
    std::erase(digits, '.');
    int exponent = 0;
    // `from_chars` accepts no leading plus sign, so it is skipped; a minus is left in place.
    const std::string_view power = scientific.substr(e + 1 + (scientific[e + 1] == '+'));
    std::from_chars(power.data(), power.data() + power.size(), exponent);

    std::string text = negative ? "-" : "";
    if (exponent >= 21 || exponent < -6) {
        text += digits.front();
        if (digits.size() > 1) text += "." + digits.substr(1);
        return text + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    // 0.00005 has digits "5" and exponent -5, so four zeros go between the point and the digit.
    if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    // An exponent of 3 means four whole digits: "12" is padded to "1200", while "12345" is split
    // into "1234.5".
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string_view Datum::TypeName() const {
    // The order must match the variant's alternatives, whose index picks the name.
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
        // Only the empty string is false; "0" and "false" both pass.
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
    // Written as a negated comparison so that NaN, for which `<=` is false, is refused too. The
    // check comes before the cast, which is undefined for a double outside a float's range.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        throw Error("the number is not one that a float holds");
    }
    return static_cast<float>(value);
}

}  // namespace ink
