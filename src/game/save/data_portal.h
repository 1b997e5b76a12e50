/*
 * Gives static access to the liked moments: the calls in Story go through Instance to its
 * storyStore. Both must be set before the first call, Instance by Awake and storyStore through the
 * field that the schema describes.
 */
#pragma once

#include <string_view>

#include "game/save/story_store.h"

namespace Quorvel {

/// The way from any scene to the liked loading cards.
class DataPortal : public Component {
public:
    struct Story {
        static void AddLikedMoment(std::string_view momentId) { Instance->storyStore->AddLikedMoment(momentId); }
        static bool GetMomentLikedInfo(std::string_view momentId) {
            return Instance->storyStore->GetMomentLikedInfo(momentId);
        }
    };

    static inline Ref<DataPortal> Instance;

    static void Describe(Schema<DataPortal>& schema) { schema.Field("storyStore", &DataPortal::storyStore); }

    Ref<StoryStore> storyStore;

private:
    void Awake() override { Instance = this; }
};

}  // namespace Quorvel
