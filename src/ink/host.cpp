/*
 * Turns the story's values into the game's and back, for the arguments and results of external
 * functions. A divert target goes out as its path and does not come back as a target.
 */
#include "ink/host.h"

#include "ink/program.h"

namespace ink {

Value ToValue(const Datum& datum, const Program& program) {
    switch (datum.GetType()) {
        case Datum::Type::Void: return {};
        case Datum::Type::Bool: return datum.As<bool>();
        case Datum::Type::Int: return datum.As<std::int32_t>();
        case Datum::Type::Float: return datum.As<float>();
        case Datum::Type::DivertTarget: return program.PathOf(datum.As<DivertTarget>().address);
        default: return datum.ToText(program);
    }
}

Datum ToDatum(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return ToFiniteFloat(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return Text{*text};
    // A value of none of these four kinds becomes an empty datum, for which Print writes nothing.
    return {};
}

}  // namespace ink
