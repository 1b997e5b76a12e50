#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/names.h"

namespace engine {

/// Carries a value to bytes (CBOR) or back. A record names its fields once, for both directions:
///
///     struct Score {
///         void Fields(Archive& archive) { archive.Field("name", name).Field("points", points); }
///         std::string name;
///         int points = 0;
///     };
///
/// A field is a bool, int, float, string, `Bytes`, date-time, enumeration or record; or an optional, vector, set or
/// string-keyed map of those. Use it through `Encode` and `Decode`.
class Archive {
public:
    /// An archive to write to.
    Archive();
    /// An archive to read from.
    explicit Archive(const Bytes& bytes);
    ~Archive();

    template <class T>
    Archive& Field(std::string_view name, T& value) {
        EnterField(name);
        Transfer(value);
        Leave();
        return *this;
    }

    Bytes Written() const;

private:
    struct Cursor;

    template <class T>
    friend Bytes Encode(T value);
    template <class T>
    friend T Decode(const Bytes& bytes);

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(float& value);
    void Transfer(std::string& value);
    void Transfer(Bytes& value);
    void Transfer(std::chrono::sys_seconds& value);

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<int>(value);
            Transfer(number);
            const auto index = static_cast<std::size_t>(number);
            if (index >= kMaxEnumerators || kEnumNames<T>[index].empty()) Refuse(TypeName<T>());
            value = static_cast<T>(number);
        } else {
            value.Fields(*this);
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (HoldsValue()) value.emplace();
        if (value) Transfer(*value);
    }

    template <class T>
    void Transfer(std::vector<T>& values) {
        values.resize(BeginList(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            EnterItem(i);
            Transfer(values[i]);
            Leave();
        }
    }

    template <class T, class Order>
    void Transfer(std::set<T, Order>& values) {
        std::vector<T> list(values.begin(), values.end());
        Transfer(list);
        values.insert(list.begin(), list.end());
    }

    template <class T, class Order>
    void Transfer(std::map<std::string, T, Order>& values) {
        for (const std::string& key : BeginMap()) values[key];
        for (auto& [key, value] : values) Field(key, value);
    }

    // Each of these tells what there is to read; while writing, it lays out what is to be filled.
    std::size_t BeginList(std::size_t countToWrite);
    std::vector<std::string> BeginMap();
    bool HoldsValue() const;

    void EnterField(std::string_view name);
    void EnterItem(std::size_t index);
    void Leave();
    [[noreturn]] void Refuse(std::string_view expected) const;

    std::unique_ptr<Cursor> _cursor;
};

template <class T>
Bytes Encode(T value) {
    Archive archive;
    archive.Transfer(value);
    return archive.Written();
}

/// Throws an `Error` for anything but an encoded `T`. Fields that `T` does not name are passed over.
template <class T>
T Decode(const Bytes& bytes) {
    Archive archive(bytes);
    T value{};
    archive.Transfer(value);
    return value;
}

/// Where nothing was saved, gives a `T` with its defaults.
template <class T>
T DecodeOrNew(const std::optional<Bytes>& bytes) {
    return bytes ? Decode<T>(*bytes) : T{};
}

}  // namespace engine
