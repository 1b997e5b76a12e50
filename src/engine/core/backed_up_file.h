#pragma once

#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/bytes.h"

namespace engine {

/// A sealed file whose loss would hurt. Its previous contents are kept beside it as NAME.previous, and a version that
/// turns out to be unusable is set aside as NAME.damaged-N, where nothing overwrites or deletes it.
class BackedUpFile {
public:
    enum class Outcome {
        Absent,      ///< Nothing has been written yet.
        Loaded,      ///< The latest contents were taken.
        BackupLost,  ///< The latest contents were taken, and the previous ones, which could not be read, set aside.
        Restored,    ///< The latest contents are gone, and the previous ones were taken.
        Lost,        ///< Nothing that was there could be used.
    };

    BackedUpFile() = default;
    explicit BackedUpFile(const std::filesystem::path& path);

    bool Exists() const;

    /// Offers the latest contents to `take`, and then the previous ones. `take` refuses them by throwing. Whatever
    /// is refused, or cannot be read at all, is set aside.
    Outcome Load(const std::function<void(const Bytes&)>& take);

    /// Throws on a failure, which leaves the latest contents as they were. A version that can no longer be read is
    /// set aside, not replaced.
    void Write(const Bytes& contents);

    /// Removes the latest and the previous contents. Throws on a failure.
    void Delete();

private:
    bool Offer(const std::filesystem::path& version, const std::function<void(const Bytes&)>& take);
    void SetRefusedAside();

    std::filesystem::path _latest;
    std::filesystem::path _previous;

    /// Unusable versions that are still in their place. Nothing is written until they are out of the way.
    std::set<std::filesystem::path> _refused;
};

}  // namespace engine
