#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/assets/node.h"
#include "engine/core/service.h"

namespace engine {

/// Every YAML document of the content, parsed on threads of their own from the moment this is made, so that they
/// are ready by the time the game first asks for them. One asked for before any thread began it is parsed by the
/// thread that asks.
class DocumentsAhead {
public:
    explicit DocumentsAhead(std::vector<std::filesystem::path> folders);
    ~DocumentsAhead();

    DocumentsAhead(const DocumentsAhead&) = delete;
    DocumentsAhead& operator=(const DocumentsAhead&) = delete;

    /// The document `key` + ".yaml", given up once; none when the content has no such file, or it was given before.
    /// Throws what parsing it throws.
    std::optional<Node> Take(std::string_view key);

private:
    struct Entry {
        std::string key;
        std::once_flag parsed;
        std::optional<Node> node;
    };

    void Parse(Entry& entry) const;

    std::vector<std::filesystem::path> _folders;
    std::deque<Entry> _entries;  ///< Sorted by key.
    std::atomic<std::size_t> _next = 0;
    std::atomic<bool> _stopping = false;
    std::vector<std::jthread> _threads;
};

/// The game's read-only files. Paths are relative to the content folder and can never lead out of it.
class Content : public Service<Content> {
public:
    /// A file is taken from the first folder that has it. Documents may already be on their way.
    explicit Content(std::vector<std::filesystem::path> folders, std::shared_ptr<DocumentsAhead> ahead = nullptr)
        : _folders(std::move(folders)), _ahead(std::move(ahead)) {}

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
    std::shared_ptr<DocumentsAhead> _ahead;
    std::map<std::string, Node, std::less<>> _documents;
};

}  // namespace engine
