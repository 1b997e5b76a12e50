#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Content files name types and enumerators as the code does. Both are read off the compiler's own spelling of a
// function signature, so there is no table to keep in step.

namespace engine {

namespace detail {

/// The unqualified name at the end of "... [with T = Outer::Name]"; empty for "(Enum)7", a value without a name.
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <auto Value>
constexpr auto ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

}  // namespace detail

/// The name of a class without its namespace.
template <class T>
constexpr auto TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

inline constexpr std::size_t kMaxEnumerators = 32;

/// The names of an `enum class`, indexed by value.
template <class Enum>
inline constexpr auto kEnumNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{detail::ValueName<static_cast<Enum>(Values)>()...};
}
(std::make_index_sequence<kMaxEnumerators>());

}  // namespace engine
