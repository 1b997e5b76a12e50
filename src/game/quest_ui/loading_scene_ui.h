#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/authoring_data.h"
#include "game/prelude.h"
#include "game/quest_ui/loading_scene_progress.h"
#include "game/ui/toggle_swapper.h"

namespace Quorvel {

/// The card that follows a won level, with its like button, and the bar below it.
class LoadingSceneUI : public Component {
public:
    static void Describe(Schema<LoadingSceneUI>& schema);

    /// Fills the card, and runs the bar for as long as the card asks.
    void UpdateDataAndLoad(const LoadingMomentData& data) const;

    /// Runs the bar without filling in the card.
    void StartLoadOnly() const;

    bool GetLikeButtonState() const;

    Ref<Image> avatarImage;
    Ref<Text> nameText;
    Ref<Text> contentText;
    Ref<Text> timeText;  ///< Keeps its text for a card without a time.
    Ref<ToggleSwapper> likeButtonSwapper;
    Ref<LoadingSceneProgress> progress;
};

}  // namespace Quorvel
