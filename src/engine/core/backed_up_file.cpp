#include "engine/core/backed_up_file.h"

#include <optional>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/sealed_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void SetAside(const fs::path& file) {
    const fs::path aside = MoveAside(file, ".damaged-");
    LogWarning("{} has been set aside as {}", file.string(), aside.filename().string());
}

}  // namespace

BackedUpFile::BackedUpFile(const fs::path& path) : _latest(path), _previous(fs::path(path) += ".previous") {}

bool BackedUpFile::Exists() const {
    const auto isThere = [this](const fs::path& version) { return FileExists(version) && !_refused.contains(version); };
    return isThere(_latest) || isThere(_previous);
}

BackedUpFile::Outcome BackedUpFile::Load(const std::function<void(const Bytes&)>& take) {
    _refused.clear();
    if (!Exists()) return Outcome::Absent;

    Outcome outcome = Outcome::Lost;
    if (Offer(_latest, take)) {
        // A backup that cannot be read is none, and would otherwise be replaced unread at the next write.
        Offer(_previous, [](const Bytes&) {});
        outcome = _refused.empty() ? Outcome::Loaded : Outcome::BackupLost;
    } else if (Offer(_previous, take)) {
        outcome = Outcome::Restored;
    }

    try {
        SetRefusedAside();
        if (outcome == Outcome::Restored) WriteSealedFile(_latest, ReadSealedFile(_previous));
    } catch (const Error& failure) {
        LogWarning("{}", failure.what());
    }
    return outcome;
}

void BackedUpFile::Write(const Bytes& contents) {
    // The old contents are copied, not moved, so that there is no moment without a latest version.
    std::optional<Bytes> old;
    if (!_refused.contains(_latest)) Offer(_latest, [&](const Bytes& bytes) { old = bytes; });
    // The previous version may have been damaged since the load, and is replaced only once it has been read.
    if (old && !_refused.contains(_previous)) Offer(_previous, [](const Bytes&) {});
    SetRefusedAside();
    if (old) WriteSealedFile(_previous, *old);
    WriteSealedFile(_latest, contents);
}

void BackedUpFile::Delete() {
    SetRefusedAside();

    // In the other order, stopping halfway would bring the previous contents back.
    for (const fs::path& version : {_previous, _latest}) {
        std::error_code error;
        if (FileExists(version)) fs::remove(version, error);
        if (error) throw Error("cannot delete {}: {}", version.string(), error.message());
    }
}

bool BackedUpFile::Offer(const fs::path& version, const std::function<void(const Bytes&)>& take) {
    if (!FileExists(version)) return false;
    try {
        take(ReadSealedFile(version));
        return true;
    } catch (const std::exception& failure) {
        LogWarning("cannot use {}: {}", version.filename().string(), failure.what());
        _refused.insert(version);
        return false;
    }
}

void BackedUpFile::SetRefusedAside() {
    while (!_refused.empty()) {
        if (FileExists(*_refused.begin())) SetAside(*_refused.begin());
        _refused.erase(_refused.begin());
    }
}

}  // namespace engine
