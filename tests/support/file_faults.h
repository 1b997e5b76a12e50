#pragma once

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace engine {

/// Replaces a file's bytes behind the game's back.
inline void Overwrite(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// One way in which a file that the game wrote can become unusable. `apply` damages the file in its place.
struct Damage {
    std::string_view name;
    void (*apply)(const std::filesystem::path& file);
};

/// Every kind that a disk or a player's hand can bring about. The game never writes a file of 16 MiB.
inline const Damage kDamages[] = {
    {"cut", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); }},
    {"flipped",
     [](const auto& file) {
         std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
         bytes.seekg(5);
         const char byte = static_cast<char>(bytes.get() ^ 0x10);
         bytes.seekp(5);
         bytes.put(byte);
     }},
    {"oversized", [](const auto& file) { std::filesystem::resize_file(file, 17 << 20); }},
    // Permissions do not bind every user, so a folder stands in for a file that cannot be read.
    {"unreadable",
     [](const auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     }},
};

/// What a damaged file holds, so that one set aside can be told from one overwritten.
inline std::string Fingerprint(const std::filesystem::path& file) {
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file))) return "a folder";
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

/// A file and its previous version as the game wrote them, put back whole before each damage that is tried on them.
class DamageTrial {
public:
    DamageTrial(std::filesystem::path latest, std::filesystem::path previous)
        : _latest(std::move(latest)),
          _previous(std::move(previous)),
          _latestBytes(Fingerprint(_latest)),
          _previousBytes(Fingerprint(_previous)) {}

    /// Empties their folder, puts both back, and damages those named.
    void Apply(const Damage& damage, std::vector<std::filesystem::path> damaged) {
        std::filesystem::remove_all(_latest.parent_path());
        std::filesystem::create_directory(_latest.parent_path());
        Overwrite(_latest, _latestBytes);
        Overwrite(_previous, _previousBytes);
        _damaged.clear();
        for (auto& file : damaged) {
            damage.apply(file);
            std::string bytes = Fingerprint(file);
            _damaged.emplace_back(std::move(file), std::move(bytes));
        }
    }

    /// Whether every damaged file is still there as it was, set aside as NAME.damaged-1.
    bool IsSetAside() const {
        const auto kept = [](const auto& damaged) {
            const auto aside = std::filesystem::path(damaged.first) += ".damaged-1";
            return std::filesystem::exists(std::filesystem::symlink_status(aside)) &&
                   Fingerprint(aside) == damaged.second;
        };
        return std::ranges::all_of(_damaged, kept);
    }

private:
    std::filesystem::path _latest;
    std::filesystem::path _previous;
    std::string _latestBytes;
    std::string _previousBytes;
    std::vector<std::pair<std::filesystem::path, std::string>> _damaged;
};

/// Lays a FIFO where a file is expected: whoever opens it for writing waits for a reader that never comes.
inline void PlantFifo(const std::filesystem::path& at) {
    mkfifo(at.c_str(), 0600);
}

/// While it exists, a write fails where it would make a file longer than `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{room, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace engine
