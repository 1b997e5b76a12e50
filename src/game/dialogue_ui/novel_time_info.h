#pragma once

#include "engine/ui/text.h"
#include "game/director/authoring_data.h"
#include "game/prelude.h"

namespace Quorvel {

/// The card before and after a novel that says how much time has passed, and when and where we are.
class NovelTimeInfo : public Behaviour {
public:
    static void Describe(Schema<NovelTimeInfo>& schema);

    void SetStoryInfo(const NovelCutsceneData& data);
    void SetAfterStoryInfo(const NovelCutsceneData& data);

    /// The card fades in and then its texts, unless `transitionIn` is false. They stay, and leave in the reverse order.
    void Show(bool transitionIn, float additionalTime);
    void Show(bool transitionIn) { Show(transitionIn, 0); }
    void Show(float additionalTime) { Show(false, additionalTime); }

    LocalizedString timeAndLocationString;  ///< Takes the time and the place.
    Ref<Text> timePassText;
    Ref<Text> timeAndLocationText;
    float stayTime = 2;
    float textTransitionTime = 0.75f;
    float transitionDelay = 0.5f;  ///< Between the card's fade and its texts'.
    float transitionTime = 1;
    Event<> onShowStart;
    Event<> onShowComplete;

private:
    void SetTexts(const LocalizedString& timePass, const LocalizedString& time, const LocalizedString& location);
    void SetTextAlpha(float alpha);
};

}  // namespace Quorvel
