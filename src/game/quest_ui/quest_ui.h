#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace Quorvel {

class QuestCardButton;
struct QuestState;

/// The desk's list of messages. Enabling it opens it, and it disables itself once it has closed. The cards are made at
/// the first opening, and kept as they stand.
class QuestUI : public Behaviour {
public:
    static void Describe(Schema<QuestUI>& schema);

    /// Does nothing during a fade.
    void Close();

    /// Moves the target icon to this quest's card.
    void HandleSetTarget(const std::string& questId);

    Template questCardButton;
    Ref<Object> cardCacheParent;      ///< Holds a card while it is being filled.
    Ref<Object> cardTargetTransform;  ///< The list.
    Event<std::string> onOpenQuestDetail;
    float transitionTime = 0.5f;
    Event<> onUIEnterComplete;
    Event<> onUIExitBegin;
    SoundName enterSound;

private:
    void Awake() override { _canvasGroup = Get<CanvasGroup>(); }
    void OnEnable() override;
    void Start() override { UpdateQuestList(); }

    void UpdateQuestList();
    void CreateNewQuestCard(const QuestState& questState);
    void HandleOpenQuestDetail(const std::string& questId);
    void HandleUIEnter();
    void HandleUIExit();
    void MarkTarget(bool isTarget) const;

    std::map<std::string, Ref<QuestCardButton>> _cardButtonDict;
    std::string _currentTarget;
    bool _inTransition = false;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Quorvel
