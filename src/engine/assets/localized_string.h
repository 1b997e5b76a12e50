#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/read.h"
#include "engine/core/strings.h"

namespace engine {

/// An entry of the string table strings/TABLE.yaml, written "Table/Entry" in content.
/// Its text may hold arguments, "{0}", or named variables, "{quest}".
class LocalizedString {
public:
    using Variables = std::map<std::string, std::string>;

    /// Resolves to the empty text.
    LocalizedString() = default;

    /// Throws when there is no such entry.
    LocalizedString(std::string_view table, std::string_view entry);

    template <class... Args>
    std::string Resolve(const Args&... arguments) const {
        return Format(_text, arguments...);
    }

    /// Whether the text names a variable that is not among these.
    bool LacksVariable(const Variables& variables) const;
    std::string ResolveNamed(const Variables& variables) const;

private:
    std::string_view _text;
};

void Read(const Node& node, LocalizedString& value, const ReadContext& context);

}  // namespace engine
