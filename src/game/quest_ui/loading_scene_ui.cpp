/*
 * Puts one message on the loading card and starts the bar with the time that the message asks for,
 * or with a fixed time when there is no card. The like button's state lives in the Toggle beside
 * the swapper and is read from there on request.
 */
#include "game/quest_ui/loading_scene_ui.h"

#include "engine/ui/selectable.h"
#include "game/story/dynamic_text_manager.h"

namespace Quorvel {
namespace {

constexpr float kTimeWithoutCard = 6.5f;

}  // namespace

void LoadingSceneUI::Describe(Schema<LoadingSceneUI>& schema) {
    schema.Field("avatarImage", &LoadingSceneUI::avatarImage)
        .Field("nameText", &LoadingSceneUI::nameText)
        .Field("contentText", &LoadingSceneUI::contentText)
        .Field("timeText", &LoadingSceneUI::timeText)
        .Field("likeButtonSwapper", &LoadingSceneUI::likeButtonSwapper)
        .Field("progress", &LoadingSceneUI::progress);
}

void LoadingSceneUI::UpdateDataAndLoad(const LoadingMomentData& data) const {
    avatarImage->sprite = data.sender->avatar;
    nameText->SetText(data.sender->displayName);
    contentText->SetText(
        DynamicTextManager::Parse(data.content, data.contentDynamic1, data.contentDynamic2, data.contentDynamic3));
    if (!data.sendTime.empty()) timeText->SetText(data.sendTime);

    // Both texts are set before the swapper refreshes, so that it works with this card's texts.
    likeButtonSwapper->offText = data.defaultLikeText;
    likeButtonSwapper->onText = data.likedLikeText;
    likeButtonSwapper->UpdateVisualElements();

    // A bar that already runs ignores this call and keeps its earlier time.
    progress->StartLoading(data.loadingTime);
}

void LoadingSceneUI::StartLoadOnly() const {
    progress->StartLoading(kTimeWithoutCard);
}

bool LoadingSceneUI::GetLikeButtonState() const {
    return likeButtonSwapper->Get<Toggle>()->IsOn();
}

}  // namespace Quorvel
