#include "engine/assets/content.h"

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool StaysInside(std::string_view path) {
    constexpr std::string_view kForbidden("\\:\0", 3);
    const auto leaves = [](std::string_view part) { return part.empty() || part == ".."; };
    return path.find_first_of(kForbidden) == path.npos && std::ranges::none_of(Split(path, '/'), leaves);
}

/// A link in the content may lead elsewhere in it, but not out of it.
bool LiesWithin(const fs::path& folder, const fs::path& file) {
    std::error_code folderMissing;
    std::error_code fileMissing;
    const fs::path root = fs::canonical(folder, folderMissing);
    const fs::path target = fs::canonical(file, fileMissing);
    if (folderMissing || fileMissing) return false;
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

}  // namespace

std::optional<fs::path> Content::Search(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : _folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored) && LiesWithin(folder, folder / path)) return folder / path;
    }
    return std::nullopt;
}

fs::path Content::Locate(std::string_view path) const {
    const auto file = Search(path);
    if (!file) throw Error("the content has no file \"{}\"", path);
    return *file;
}

std::string Content::ReadText(std::string_view path) const {
    return ReadFile(Locate(path));
}

const Node& Content::Document(std::string_view key) {
    auto found = _documents.find(key);
    if (found == _documents.end()) {
        const std::string path = fmt::format("{}.yaml", key);
        found = _documents.emplace(key, Node::Parse(ReadText(path), path)).first;
    }
    return found->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> names;
    for (const fs::path& root : _folders) {
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            const fs::path& file = entry.path();
            if (file.extension() != extension) continue;
            names.insert(file.lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
