/*
 * Finds the content's files in a list of folders, where the first folder that has a file wins, and
 * keeps each YAML document once it is parsed. Worker threads may parse documents in advance:
 * Content::Document first tries to take one from them and otherwise parses it on the calling
 * thread. Both ways go through ParseDocument, so they give the same nodes and the same errors.
 */
#include "engine/assets/content.h"

#include <algorithm>
#include <set>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty part covers a leading slash: "/etc" splits into "" and "etc". Joining such an absolute
// path to a folder would drop the folder altogether. The length 3 is given because the last
// forbidden character is a NUL, at which a plain literal would end.
bool StaysInside(std::string_view path) {
    constexpr std::string_view kForbidden("\\:\0", 3);
    const auto leaves = [](std::string_view part) { return part.empty() || part == ".."; };
    return path.find_first_of(kForbidden) == path.npos && std::ranges::none_of(Split(path, '/'), leaves);
}

/// Refuses a name that could only lead out of the content, rather than reporting it missing.
void RequireInside(std::string_view path) {
    if (!StaysInside(path)) {
        throw Error("\"{}\" cannot name a file of the content: it may not hold \"..\", \"\\\", \":\" or an empty part",
                    path);
    }
}

/// A link in the content may lead elsewhere in it, but not out of it.
bool LiesWithin(const fs::path& folder, const fs::path& file) {
    std::error_code folderMissing;
    std::error_code fileMissing;
    const fs::path root = fs::canonical(folder, folderMissing);
    const fs::path target = fs::canonical(file, fileMissing);
    if (folderMissing || fileMissing) return false;
    // Comparing part by part keeps "/game/content2/a" out of "/game/content", which a comparison
    // of the plain texts would let in.
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

std::optional<fs::path> Search(const std::vector<fs::path>& folders, std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : folders) {
        std::error_code ignored;
        // A file that leads out of its folder counts as absent there, and a later folder may still
        // supply it.
        if (fs::is_regular_file(folder / path, ignored) && LiesWithin(folder, folder / path)) return folder / path;
    }
    return std::nullopt;
}

std::set<std::string> NamesBelow(const std::vector<fs::path>& folders, std::string_view folder,
                                 std::string_view extension) {
    std::set<std::string> names;
    for (const fs::path& root : folders) {
        std::error_code missingFolder;
        // With the error code, a folder that does not exist gives an empty range instead of an
        // exception, so not every root needs to have it.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            const fs::path& file = entry.path();
            if (file.extension() != extension) continue;
            // Gives names such as "scenes/LevelMoon", with forward slashes on every platform. The
            // set sorts them and merges a name found in several folders.
            names.insert(file.lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return names;
}

Node ParseDocument(const std::vector<fs::path>& folders, std::string_view key) {
    const std::string path = fmt::format("{}.yaml", key);
    RequireInside(path);
    const auto file = Search(folders, path);
    if (!file) throw Error("the content has no file \"{}\"", path);
    return Node::Parse(ReadFile(*file), path);
}

}  // namespace

DocumentsAhead::DocumentsAhead(std::vector<fs::path> folders) : _folders(std::move(folders)) {
    // Take searches by halves and relies on the sorted order of the set. The list must be complete
    // before the first thread starts, because the threads read it without a lock. An Entry cannot
    // be moved because of its once_flag, which a deque allows for.
    for (const std::string& key : NamesBelow(_folders, "", ".yaml")) _entries.emplace_back().key = key;

    // The thread that made this has work of its own meanwhile, such as opening the window.
    constexpr unsigned kMostThreads = 8;
    // Leaves one core to the calling thread: 4 cores give 3 threads, 16 give 8, and an unknown
    // count, reported as 0, gives 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
    for (unsigned thread = 0; thread < threads; ++thread) {
        _threads.emplace_back([this] {
            for (std::size_t next = _next++; next < _entries.size() && !_stopping; next = _next++) {
                // A fault is left for whoever asks for the document, who then meets it as if nothing had gone ahead.
                try {
                    Entry& entry = _entries[next];
                    std::call_once(entry.parsed, [&] { Parse(entry); });
                } catch (...) {
                }
            }
        });
    }
}

DocumentsAhead::~DocumentsAhead() {
    // Each thread finishes the document it is on and then stops. The threads are declared last, so
    // they are destroyed, and thereby joined, before the entries they use.
    _stopping = true;
}

std::optional<Node> DocumentsAhead::Take(std::string_view key) {
    const auto found = std::ranges::lower_bound(_entries, key, std::less<>(), &Entry::key);
    if (found == _entries.end() || found->key != key) return std::nullopt;
    // Waits if a worker is parsing this entry just now. A parse that threw leaves the flag unset,
    // so it runs again here and the caller gets the exception.
    std::call_once(found->parsed, [&] { Parse(*found); });
    return std::exchange(found->node, std::nullopt);
}

void DocumentsAhead::Parse(Entry& entry) const {
    entry.node = ParseDocument(_folders, entry.key);
}

std::optional<fs::path> Content::Search(std::string_view path) const {
    return engine::Search(_folders, path);
}

fs::path Content::Locate(std::string_view path) const {
    RequireInside(path);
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
        std::optional<Node> ahead = _ahead ? _ahead->Take(key) : std::nullopt;
        // A key the workers do not know ends up in ParseDocument, which reports it. After a throw
        // nothing is stored, and the next call tries again. References handed out earlier stay
        // valid, as a map does not move its elements.
        found = _documents.emplace(key, ahead ? std::move(*ahead) : ParseDocument(_folders, key)).first;
    }
    return found->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    const std::set<std::string> names = NamesBelow(_folders, folder, extension);
    return {names.begin(), names.end()};
}

}  // namespace engine
