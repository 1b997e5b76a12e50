#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"
#include "engine/core/service.h"

namespace engine {

/// The game's read-only files. Paths are relative to the content folder and can never lead out of it.
class Content : public Service<Content> {
public:
    /// A file is taken from the first folder that has it.
    explicit Content(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    bool Has(std::string_view path) const { return Search(path).has_value(); }

    /// Throws when there is no such file.
    std::filesystem::path Locate(std::string_view path) const;
    std::string ReadText(std::string_view path) const;

    /// The file `key` + ".yaml", parsed once.
    const Node& Document(std::string_view key);

    /// The sorted names of the files below `folder` with that extension, relative to it and without the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::optional<std::filesystem::path> Search(std::string_view path) const;

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, Node, std::less<>> _documents;
};

}  // namespace engine
