#pragma once

// For this folder's sources only.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ink/error.h"

namespace ink {

/// Builds JSON as it is parsed. An object that keeps the order of its keys finds them by searching, so one with
/// thousands of keys, such as the knots of a long story, would take time that grows with the square of their number;
/// here each such object is indexed while it is read. A malformed text is refused with its line and column.
template <class Json>
class JsonBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    explicit JsonBuilder(std::string_view text) : _text(text) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(number_integer_t value) { return Add(value); }
    bool number_unsigned(number_unsigned_t value) { return Add(value); }
    bool number_float(number_float_t value, const string_t&) { return Add(value); }
    bool string(string_t& value) { return Add(std::move(value)); }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Begin(Json::object()); }
    bool key(string_t& key) {
        _key = std::move(key);
        return true;
    }
    bool end_object() { return Finish(); }
    bool start_array(std::size_t) { return Begin(Json::array()); }
    bool end_array() { return Finish(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        const std::string_view before = _text.substr(0, std::min(position, _text.size()));
        const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const std::string place =
            "line " + std::to_string(line) + ", column " + std::to_string(before.size() - lineStart);
        throw Error("not valid JSON at " + place + (position >= _text.size() ? ", where it ends too soon" : ""));
    }

    Json Result() { return std::move(_root); }

private:
    /// An object with more keys than this is indexed.
    static constexpr std::size_t kKeysSearched = 8;
    static constexpr bool kKeepsOrder = std::is_same_v<Json, nlohmann::ordered_json>;

    struct Unfinished {
        Json* json;
        /// By key, the position of the member; filled in once the object is large.
        std::unordered_map<std::string, std::size_t> positions;
    };

    bool Begin(Json value) {
        _open.push_back({Place(std::move(value)), {}});
        return true;
    }

    bool Finish() {
        _open.pop_back();
        return true;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    /// Puts the value where the text has it, and returns it.
    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Unfinished& parent = _open.back();
        if (parent.json->is_array()) {
            auto& array = parent.json->template get_ref<typename Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        auto& object = parent.json->template get_ref<typename Json::object_t&>();
        if constexpr (kKeepsOrder) {
            return &(Member(parent, object) = std::move(value));
        } else {
            return &(object[std::move(_key)] = std::move(value));
        }
    }

    /// The member named `_key`, added if it is new. As in the library's own parser, a repeated key keeps its first
    /// place and takes the last value.
    Json& Member(Unfinished& parent, typename Json::object_t& object) {
        if (object.size() < kKeysSearched) {
            for (auto& member : object) {
                if (member.first == _key) return member.second;
            }
        } else {
            if (parent.positions.empty()) {
                for (std::size_t i = 0; i < object.size(); ++i)
                    parent.positions.emplace((object.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
            }
            const auto [found, isNew] = parent.positions.try_emplace(_key, object.size());
            if (!isNew) return (object.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
        }
        object.emplace_back(std::move(_key), nullptr);
        return object.back().second;
    }

    std::string_view _text;
    Json _root;
    std::vector<Unfinished> _open;
    string_t _key;
};

}  // namespace ink
