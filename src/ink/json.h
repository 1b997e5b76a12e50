#pragma once

// What the story loader and the saved state share in reading JSON. For this folder's sources only.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "ink/error.h"
#include "ink/json_builder.h"

namespace ink {

/// Throws when arrays and objects nest so deeply that walking them could overflow the stack.
void CheckNesting(std::string_view json);

template <class Json>
Json ParseJson(std::string_view text) {
    CheckNesting(text);
    JsonBuilder<Json> builder(text);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Result();
}

/// The library's own conversion would wrap a number that is out of range, and round a fraction.
template <class Int, class Json>
Int ToInteger(const Json& json) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Int>(json.template get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Int>(json.template get<std::int64_t>());
    if (!fits) throw Error("expected a whole number in range");
    return json.template get<Int>();
}

template <class Json>
const std::string& ToString(const Json& json) {
    return json.template get_ref<const std::string&>();
}

template <class Json>
const typename Json::array_t& ToArray(const Json& json) {
    return json.template get_ref<const typename Json::array_t&>();
}

template <class Json>
const typename Json::object_t& ToObject(const Json& json) {
    return json.template get_ref<const typename Json::object_t&>();
}

}  // namespace ink
