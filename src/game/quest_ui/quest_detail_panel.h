#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

struct QuestDataObject;

/// Shows one message in full, and lets the player make its quest the target.
class QuestDetailPanel : public Behaviour {
public:
    static void Describe(Schema<QuestDetailPanel>& schema);

    /// Fills the panel and opens it. Throws for a quest that the chapter does not have.
    void ShowQuest(const std::string& questId);
    void Show();
    void Hide() const;

    /// Makes the quest that is shown the target.
    void SetTarget();

    Ref<Rect> panelBackgroundTransform;  ///< Its height in the scene is the one to which it opens.
    Ref<CanvasGroup> panelContentCanvasGroup;
    Ref<Image> avatarImage;
    Ref<Text> senderText;
    Ref<Text> titleText;  ///< It has a sprite for each `QuestType`.
    Ref<Text> contentText;
    Ref<Object> tipsHolder;
    Ref<Object> setTargetButton;
    Ref<Object> targetSetTips;  ///< Stands in the button's place, and says why there is none.
    Ref<Text> targetSetText;
    Ref<Text> tipsText;
    Ref<ScrollView> scrollRect;
    std::string tipsTextFormat = "该信息包含{0}卫星观测任务「{1}」";
    std::string targetHasBeenSetText;
    std::string questFinishedText;
    float setTargetWaitTime = 1.75f;  ///< How long the button stays after its press.
    Event<std::string> onSetTarget;

private:
    void Start() override;

    void ShowMessage(const QuestDataObject& quest) const;
    void ShowTask(const QuestDataObject& quest) const;
    Routine ChangeSetTargetState(std::string questId);

    Ref<CanvasGroup> _canvasGroup;
    float _panelHeight = 0;
    std::string _currentQuestId;
    Tween _growing;
    Tween _contentFade;
};

}  // namespace Quorvel
