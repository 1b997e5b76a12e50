#pragma once

// What the story loader and the saved state share in reading JSON. For this folder's sources only.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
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

/// How a refusal shows a value: itself when it is short, else its kind.
template <class Json>
std::string Describe(const Json& json) {
    constexpr std::size_t kMaxShown = 24;
    if (json.is_array()) return "an array";
    if (json.is_object()) return "an object";
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= kMaxShown ? text : "a long string";
}

/// Says that the value named `what`, such as "\"inkVersion\"", is not what it should be.
template <class Json>
[[noreturn]] void Refuse(const Json& json, std::string_view what, std::string_view expected) {
    throw Error(std::string(what) + " is " + Describe(json) + ", not " + std::string(expected));
}

inline std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

/// The library's own conversion would wrap a number that is out of range, and round a fraction.
template <class Int, class Json>
Int ToInteger(const Json& json, std::string_view what) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Int>(json.template get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Int>(json.template get<std::int64_t>());
    if (!fits) {
        using Wide = std::conditional_t<std::is_signed_v<Int>, std::int64_t, std::uint64_t>;
        Refuse(json, what,
               "a whole number from " + std::to_string(Wide{std::numeric_limits<Int>::min()}) + " to " +
                   std::to_string(Wide{std::numeric_limits<Int>::max()}));
    }
    return json.template get<Int>();
}

template <class Json>
bool ToBool(const Json& json, std::string_view what) {
    if (!json.is_boolean()) Refuse(json, what, "true or false");
    return json.template get<bool>();
}

template <class Json>
const std::string& ToString(const Json& json, std::string_view what) {
    if (!json.is_string()) Refuse(json, what, "a string");
    return json.template get_ref<const std::string&>();
}

template <class Json>
const typename Json::array_t& ToArray(const Json& json, std::string_view what) {
    if (!json.is_array()) Refuse(json, what, "an array");
    return json.template get_ref<const typename Json::array_t&>();
}

template <class Json>
const typename Json::object_t& ToObject(const Json& json, std::string_view what) {
    if (!json.is_object()) Refuse(json, what, "an object");
    return json.template get_ref<const typename Json::object_t&>();
}

/// The member `key` of an object. Throws when `json` is no object, or has no such member.
template <class Json>
const Json& Field(const Json& json, const char* key) {
    if (!json.is_object()) throw Error("expected an object with " + Quoted(key) + ", found " + Describe(json));
    const auto found = json.find(key);
    if (found == json.end()) throw Error(Quoted(key) + " is missing");
    return *found;
}

template <class Int, class Json>
Int IntegerField(const Json& json, const char* key) {
    return ToInteger<Int>(Field(json, key), Quoted(key));
}

template <class Json>
bool BoolField(const Json& json, const char* key) {
    return ToBool(Field(json, key), Quoted(key));
}

template <class Json>
const std::string& StringField(const Json& json, const char* key) {
    return ToString(Field(json, key), Quoted(key));
}

template <class Json>
const typename Json::array_t& ArrayField(const Json& json, const char* key) {
    return ToArray(Field(json, key), Quoted(key));
}

template <class Json>
const typename Json::object_t& ObjectField(const Json& json, const char* key) {
    return ToObject(Field(json, key), Quoted(key));
}

}  // namespace ink
