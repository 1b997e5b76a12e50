/*
 * Moves values between C++ variables and a JSON tree that is stored as CBOR. Reading vets and
 * parses all the bytes into the tree before the first field is visited; writing grows the tree
 * from a null root, and Written encodes it. Either way the Transfer overloads act on the node at
 * the end of the cursor's path, which EnterField and EnterItem extend and Leave shortens, so the
 * calls must pair up. A node of the wrong type or range throws an Error that names its field.
 */
#include "engine/core/serializer.h"

#include <cmath>
#include <limits>
#include <span>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 16;

/// Some thirty thousand years either way, so that no difference of two times can overflow.
constexpr std::int64_t kMaxSeconds = 1'000'000'000'000;

std::span<const std::uint8_t> Take(std::span<const std::uint8_t>& bytes, std::uint64_t count) {
    // Checked before the count is used, so even a huge stated length cannot reach past the span.
    if (count > bytes.size()) throw Error("the record is cut short");
    const auto taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

/// Steps over one CBOR item. The library's reader recurses as deeply as the bytes ask, so they are vetted first:
/// every length must be stated and really there, and the nesting shallow.
void Vet(std::span<const std::uint8_t>& bytes, int depth) {
    enum Major { kBytes = 2, kText, kList, kMap };
    constexpr int kOneByteFollows = 24;
    constexpr int kEightBytesFollow = 27;

    // The top three bits give the kind and the low five the length form: 0x82 is kind 4, form 2, a
    // list of two items.
    const std::uint8_t head = Take(bytes, 1)[0];
    const int major = head >> 5;
    const int form = head & 0x1F;
    // Forms above 27 include 31, the one for an unstated length.
    if (depth > kMaxDepth || form > kEightBytesFollow) throw Error("the record is malformed");

    std::uint64_t count = form;
    if (form >= kOneByteFollows) {
        count = 0;
        // Forms 24 to 27 announce 1, 2, 4 or 8 bytes, high byte first: 0x19 0x01 0xF4 has form 25
        // and yields 500.
        for (const std::uint8_t byte : Take(bytes, 1u << (form - kOneByteFollows))) count = count << 8 | byte;
    }

    if (major == kBytes || major == kText) Take(bytes, count);
    if (major != kList && major != kMap) return;
    // Each item takes at least one byte, so a count larger than the data ends in a throw from
    // Take. A map entry is two items, key and value.
    for (std::uint64_t i = 0; i < count; ++i) {
        if (major == kMap) Vet(bytes, depth + 1);
        Vet(bytes, depth + 1);
    }
}

Json Parse(const Bytes& bytes) {
    std::span<const std::uint8_t> rest(bytes);
    Vet(rest, 0);
    if (!rest.empty()) throw Error("the record is followed by other bytes");
    try {
        return Json::from_cbor(bytes);
    } catch (const Json::exception& failure) {
        throw Error("the record is malformed: {}", failure.what());
    }
}

bool IsWithin(const Json& node, double limit) {
    // A NaN fails the comparison too, so only finite numbers pass.
    return node.is_number() && std::abs(node.get<double>()) <= limit;
}

}  // namespace

/// Where in the record the archive is reading or writing.
struct Archive::Cursor {
    struct Place {
        Json* node;
        std::string_view field;
    };

    Json& Node() const { return *path.back().node; }

    [[noreturn]] void Refuse(std::string_view expected) const {
        throw Error("expected {} at \"{}\" in the record", expected, path.back().field);
    }

    // Callers work out `readable` in both directions, but it counts only when reading; while
    // writing, the node is still null.
    template <class T>
    void Transfer(T& value, bool readable, std::string_view expected) const {
        if (!reading) {
            Node() = value;
        } else if (readable) {
            Node().get_to(value);
        } else {
            Refuse(expected);
        }
    }

    const bool reading;
    Json root;
    // Starts with a pointer to `root` in this same object, so a Cursor must stay where it was
    // made.
    std::vector<Place> path{{&root, "the top"}};
};

Archive::Archive() : _cursor(new Cursor{false}) {}

Archive::Archive(const Bytes& bytes) : _cursor(new Cursor{true, Parse(bytes)}) {}

Archive::~Archive() = default;

Bytes Archive::Written() const {
    return Json::to_cbor(_cursor->root);
}

void Archive::Transfer(bool& value) {
    _cursor->Transfer(value, _cursor->Node().is_boolean(), "true or false");
}

void Archive::Transfer(int& value) {
    const Json& node = _cursor->Node();
    // A double holds every 32-bit integer exactly, so the limits are compared without rounding:
    // 2147483647 fits and 2147483648 is refused.
    const bool fits = node.is_number_integer() && node.get<double>() >= std::numeric_limits<int>::min() &&
                      node.get<double>() <= std::numeric_limits<int>::max();
    _cursor->Transfer(value, fits, "a 32-bit integer");
}

void Archive::Transfer(float& value) {
    _cursor->Transfer(value, IsWithin(_cursor->Node(), std::numeric_limits<float>::max()), "a finite number");
}

void Archive::Transfer(std::string& value) {
    _cursor->Transfer(value, _cursor->Node().is_string(), "a text");
}

void Archive::Transfer(Bytes& value) {
    // The wrapper makes the library store a byte string rather than a list of numbers.
    Json::binary_t binary(value);
    _cursor->Transfer(binary, _cursor->Node().is_binary(), "bytes");
    value = binary;
}

void Archive::Transfer(std::chrono::sys_seconds& value) {
    std::int64_t seconds = value.time_since_epoch().count();
    _cursor->Transfer(seconds, IsWithin(_cursor->Node(), kMaxSeconds), "a date");
    value = std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::size_t Archive::BeginList(std::size_t countToWrite) {
    Json& node = _cursor->Node();
    // All items are laid out as nulls at once, so the array does not grow, and move its nodes,
    // while the path points into it.
    if (!_cursor->reading) node = Json::array_t(countToWrite);
    if (!node.is_array()) Refuse("a list");
    return node.size();
}

std::vector<std::string> Archive::BeginMap() {
    Json& node = _cursor->Node();
    if (!_cursor->reading) node = Json::object();
    if (!node.is_object()) Refuse("a map");

    std::vector<std::string> keys;
    // Empty while writing, as the object is new; the caller then adds no keys and walks those it
    // has.
    for (const auto& entry : node.items()) keys.push_back(entry.key());
    return keys;
}

bool Archive::HoldsValue() const {
    // A node being written is still null, so the caller leaves its optional alone; if that is
    // empty, the null stays and reads back as empty.
    return !_cursor->Node().is_null();
}

void Archive::EnterField(std::string_view name) {
    Json& node = _cursor->Node();
    // Checked first because indexing a missing key would insert a null instead of failing.
    // `contains` is also false for a node that is not an object.
    if (_cursor->reading && !node.contains(name)) Refuse(fmt::format("the field \"{}\"", name));
    _cursor->path.push_back({&node[name], name});
}

void Archive::EnterItem(std::size_t index) {
    // An item goes by its list's field name, which is what an error message then shows.
    _cursor->path.push_back({&_cursor->Node()[index], _cursor->path.back().field});
}

void Archive::Leave() {
    _cursor->path.pop_back();
}

void Archive::Refuse(std::string_view expected) const {
    _cursor->Refuse(expected);
}

}  // namespace engine
