#include "engine/core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Read and write for everyone that the user's mask lets through, as any program's new file.
constexpr mode_t kNewFileMode = 0666;

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

    /// False on a failure, with the reason in `errno`.
    bool Close() { return close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

/// False on a failure, with the reason in `errno`.
bool WriteAll(int descriptor, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(descriptor, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Whether the name is free, or held by a plain file that may be replaced.
bool IsReplaceable(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

/// Makes a rename outlast a power cut, on the file systems that need and allow it.
void FlushFolder(const fs::path& folder) {
    const Descriptor descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0) fsync(descriptor.Get());
}

/// False if something has the name already.
bool MoveToFreeName(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL) {
        // This file system cannot promise to replace nothing, so it is asked first whether the name is free.
        struct stat status {};
        if (lstat(to.c_str(), &status) == 0) return false;
        if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    }
    if (errno == EEXIST) return false;
    throw Error("cannot set {} aside: {}", from.string(), std::strerror(errno));
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) throw Error("cannot read {}: {}", path.string(), error.message());

    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) {
        throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
    }
    return contents;
}

std::string ReadOwnFile(const fs::path& path, std::uintmax_t maxSize) {
    // Without waiting, so that a pipe in its place cannot hold the game up.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) {
        throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) throw Error("{} is not a plain file", path.string());
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) throw Error("{} is too large", path.string());

    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < contents.size()) {
        const ssize_t count = read(file.Get(), contents.data() + got, contents.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw Error("cannot read {}: {}", path.string(), std::strerror(errno));
        if (count == 0) throw Error("{} has become shorter while it was read", path.string());
        got += static_cast<std::size_t>(count);
    }
    return contents;
}

void WriteFile(const fs::path& path, std::string_view contents) {
    const fs::path temporary = fs::path(path) += ".tmp";
    const auto fail = [&](std::string_view reason) {
        unlink(temporary.c_str());
        return Error("cannot write {}: {}", path.string(), reason);
    };

    // What a write that was cut short left behind goes, and so does anything laid there to catch the bytes.
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        throw Error("cannot write {}: {} is in the way: {}", path.string(), temporary.string(), std::strerror(errno));
    }
    Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    if (file.Get() < 0) throw Error("cannot write {}: {}", path.string(), std::strerror(errno));
    if (!WriteAll(file.Get(), contents) || fsync(file.Get()) != 0 || !file.Close()) throw fail(std::strerror(errno));

    if (!IsReplaceable(path)) throw fail("something that is not a plain file has its name");
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw fail(std::strerror(errno));
    FlushFolder(path.parent_path());
}

fs::path MoveAside(const fs::path& path, std::string_view suffix) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}{}{}", path.string(), suffix, number);
        if (MoveToFreeName(path, aside)) return aside;
    }
}

}  // namespace engine
