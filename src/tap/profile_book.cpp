/*
 * Holds the profiles in memory as `_pages` and mirrors them in a file. Signing in or out builds a
 * new `Pages` and hands it to `Commit`, which writes first and adopts it afterwards.
 * `AddAchievement` instead alters the live pages before it commits them.
 */
#include "tap/profile_book.h"

#include <algorithm>

#include "engine/core/random.h"

namespace tap {
namespace {

constexpr std::string_view kNicknames[] = {"晚星", "听雨", "拾光", "长庚", "小满",
                                           "夜航", "望舒", "青岚", "白露", "远山"};

std::string_view ShortIdOf(const Profile& profile) {
    return profile.user.shortId;
}

}  // namespace

void Profile::Fields(engine::Archive& archive) {
    archive.Field("nickname", user.nickname).Field("shortId", user.shortId).Field("achievements", achievements);
}

void ProfileBook::Pages::Fields(engine::Archive& archive) {
    archive.Field("profiles", profiles).Field("signedIn", signedIn);
}

engine::BackedUpFile::Outcome ProfileBook::Open(const std::filesystem::path& path) {
    // Emptied first, so a load that decodes nothing leaves an empty book.
    _pages = {};
    _file = engine::BackedUpFile(path);
    return _file.Load([this](const engine::Bytes& bytes) { _pages = engine::Decode<Pages>(bytes); });
}

const Profile* ProfileBook::SignedIn() const {
    return Find(_pages.signedIn);
}

void ProfileBook::SignIn(std::string_view shortId) {
    if (!Find(shortId)) throw engine::Error("there is no such profile");
    Commit({_pages.profiles, std::string(shortId)});
}

void ProfileBook::SignInAsNew() {
    // Ids are counted, not drawn: should the book ever be lost, new profiles find the old ones' saves again.
    const std::size_t number = _pages.profiles.size() + 1;
    const std::string_view name = kNicknames[engine::Random::Get().Index(std::size(kNicknames))];
    // With two profiles stored, the third gets `local0003` and a nickname ending in 03. Nothing
    // here removes a profile, so a number is not given out twice within a book.
    const User user{fmt::format("{}{:02}", name, number), fmt::format("local{:04}", number)};

    Pages pages{_pages.profiles, user.shortId};
    pages.profiles.push_back({user});
    Commit(std::move(pages));
}

void ProfileBook::SignOut() {
    Commit({_pages.profiles, ""});
}

void ProfileBook::AddAchievement(std::string_view id) {
    // Searched here rather than through `Find`, whose result is const.
    const auto profile = std::ranges::find(_pages.profiles, _pages.signedIn, ShortIdOf);
    if (profile == _pages.profiles.end()) throw engine::Error("nobody is signed in");
    // A set, so an achievement already held is not added twice.
    profile->achievements.emplace(id);
    Commit(_pages);
}

const Profile* ProfileBook::Find(std::string_view shortId) const {
    const auto found = std::ranges::find(_pages.profiles, shortId, ShortIdOf);
    return found == _pages.profiles.end() ? nullptr : &*found;
}

void ProfileBook::Commit(Pages pages) {
    // The write comes first: if it throws, `_pages` still holds what it held before the call.
    _file.Write(engine::Encode(pages));
    _pages = std::move(pages);
}

}  // namespace tap
