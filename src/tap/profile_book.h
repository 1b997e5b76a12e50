#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/backed_up_file.h"
#include "engine/core/serializer.h"
#include "tap/account_service.h"

namespace tap {

/// A player of this machine.
struct Profile {
    void Fields(engine::Archive& archive);

    User user;
    std::set<std::string, std::less<>> achievements;
};

/// This machine's profiles and which of them is signed in, kept in a file. A change that cannot be written throws.
class ProfileBook {
public:
    /// Falls back on the file's previous version, and then on an empty book. What cannot be read is set aside.
    engine::BackedUpFile::Outcome Open(const std::filesystem::path& path);

    /// Oldest first.
    std::span<const Profile> Profiles() const { return _pages.profiles; }

    /// Null when nobody is.
    const Profile* SignedIn() const;

    // These change nothing when they throw.
    void SignIn(std::string_view shortId);
    void SignInAsNew();
    void SignOut();

    /// The signed-in profile keeps the achievement even when this throws, for the next write to store.
    void AddAchievement(std::string_view id);

private:
    struct Pages {
        void Fields(engine::Archive& archive);

        std::vector<Profile> profiles;
        std::string signedIn;
    };

    const Profile* Find(std::string_view shortId) const;
    void Commit(Pages pages);

    engine::BackedUpFile _file;
    Pages _pages;
};

}  // namespace tap
