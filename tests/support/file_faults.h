#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <sys/resource.h>

namespace engine {

/// Replaces a file's bytes behind the game's back.
inline void Overwrite(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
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
