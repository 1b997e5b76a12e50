#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/assets/schema.h"
#include "engine/core/service.h"

namespace engine {

/// Shared, unchanging content that was loaded by its key. It throws when followed while empty.
template <class T>
class Asset {
public:
    Asset() = default;

    explicit operator bool() const { return _value != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!_value) ThrowEmptyReference(TypeName<T>());
        return *_value;
    }

    std::string_view Key() const { return _key; }

    /// The key without its folders.
    std::string_view Name() const { return _key.substr(_key.rfind('/') + 1); }

    bool operator==(const Asset& other) const { return _value == other._value; }

private:
    friend class Assets;
    Asset(const T* value, std::string_view key) : _value(value), _key(key) {}

    const T* _value = nullptr;
    std::string_view _key;
};

/// Loads each asset once and keeps it for the rest of the run.
///
/// A data asset is a described record in the file data/KEY.yaml, under its type's name; an ".asset" at the end of the
/// key is not part of the file's name. A type with a file format of its own has `static T Load(std::string_view key)`.
class Assets : public Service<Assets> {
public:
    /// Throws when the asset is missing or faulty.
    template <class T>
    Asset<T> Load(std::string_view key) {
        auto& loaded = _loaded[typeid(T)];
        auto found = loaded.find(key);
        if (found == loaded.end()) found = loaded.emplace(key, Make<T>(key)).first;
        return {static_cast<const T*>(found->second.get()), found->first};
    }

    /// Whether there is a data asset with this key.
    static bool HasData(std::string_view key);

private:
    template <class T>
    static std::shared_ptr<const void> Make(std::string_view key) {
        if constexpr (requires { T::Load(key); }) {
            return std::shared_ptr<const T>(new T(T::Load(key)));
        } else {
            auto record = std::make_shared<T>();
            Read(DataOf(key, TypeName<T>()), *record, {});
            return record;
        }
    }

    static const Node& DataOf(std::string_view key, std::string_view typeName);

    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> _loaded;
};

/// An asset, by its key.
template <class T>
void Read(const Node& node, Asset<T>& asset, const ReadContext&) {
    asset = node.Blame([&] { return Assets::Get().Load<T>(node.Text()); });
}

}  // namespace engine
