#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/save/data_store.h"

namespace Quorvel {

class StoryManager;

/// The state of the main story, and the loading cards that the player has liked.
class StoryStore : public DataStore {
public:
    using Moments = std::set<std::string, std::less<>>;

    static void Describe(Schema<StoryStore>& schema);

    void AddLikedMoment(std::string_view momentId);
    bool GetMomentLikedInfo(std::string_view momentId) const { return _likedMoments.contains(momentId); }

    void Load(const std::optional<Bytes>& data) override;
    Bytes Serialize() override;

    Ref<StoryManager> storyManager;

private:
    Moments _likedMoments;
};

}  // namespace Quorvel
