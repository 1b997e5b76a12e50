#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ink/ids.h"

namespace ink {

/// An index by name that can be searched with a `std::string_view`.
using NameIndex = std::map<std::string, std::uint32_t, std::less<>>;

inline std::uint32_t FindIn(const NameIndex& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? kNone : found->second;
}

/// Numbers names in the order in which they are first met.
class NameTable {
public:
    NameId Intern(const std::string& name) {
        const auto [entry, isNew] = _ids.try_emplace(name, Size());
        if (isNew) _names.push_back(name);
        return entry->second;
    }

    /// `kNone` for a name that was never interned.
    NameId Find(std::string_view name) const { return FindIn(_ids, name); }
    const std::string& operator[](NameId id) const { return _names[id]; }
    NameId Size() const { return static_cast<NameId>(_names.size()); }

private:
    NameIndex _ids;
    std::vector<std::string> _names;
};

}  // namespace ink
