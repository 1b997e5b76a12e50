#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/director/game_director.h"
#include "game/prelude.h"

namespace Quorvel {

/// One message in the quest list: who sent it, what it is called, and whether it is unread, the target or done.
class QuestCardButton : public Component, public PressListener {
public:
    static void Describe(Schema<QuestCardButton>& schema);

    void SetInfo(const QuestState& questState);
    void SetIsTarget(bool isTarget) const { ShowIcon(isTarget ? activeTypeIcons : typeIcons); }
    void SetFinished() const;

    Ref<Image> avatarImage;
    Ref<Image> typeImage;
    // Each has one icon for each `QuestType`.
    std::vector<Asset<Sprite>> typeIcons;
    std::vector<Asset<Sprite>> activeTypeIcons;
    std::vector<Asset<Sprite>> finishedTypeIcons;
    Ref<Text> infoText;  ///< Its sprite 3 marks an unread message.
    float pressScale = 0.94f;
    float finishedAlpha = 0.75f;

private:
    void OnPointerDown(const PointerEvent&) override { GetObject().scale = Vec3(pressScale); }
    void OnPointerUp(const PointerEvent&) override { GetObject().scale = Vec3(1); }

    /// The first press of an unread card.
    void HandleButtonClick();
    void ShowIcon(const std::vector<Asset<Sprite>>& icons) const;

    std::string _cacheTextContent;
    QuestType _questType = QuestType::MainQuest;
};

}  // namespace Quorvel
