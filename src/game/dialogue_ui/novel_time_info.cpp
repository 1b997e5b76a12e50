/*
 * Fills a card with the time that has passed, the hour and the place, and plays its entry, stay
 * and exit. Show schedules the whole sequence at once as delayed tweens, with a running total
 * giving each its start. It changes only alpha and colour, so the words are those that a setter
 * last put there.
 */
#include "game/dialogue_ui/novel_time_info.h"

#include "engine/ui/canvas.h"

namespace Quorvel {

void NovelTimeInfo::Describe(Schema<NovelTimeInfo>& schema) {
    schema.Needs<CanvasGroup>()
        .Required("timeAndLocationString", &NovelTimeInfo::timeAndLocationString)
        .Field("timePassText", &NovelTimeInfo::timePassText)
        .Field("timeAndLocationText", &NovelTimeInfo::timeAndLocationText)
        .Field("stayTime", &NovelTimeInfo::stayTime)
        .Field("textTransitionTime", &NovelTimeInfo::textTransitionTime)
        .Field("transitionDelay", &NovelTimeInfo::transitionDelay)
        .Field("transitionTime", &NovelTimeInfo::transitionTime)
        .Event("onShowStart", &NovelTimeInfo::onShowStart)
        .Event("onShowComplete", &NovelTimeInfo::onShowComplete)
        .Operation("SetStoryInfo", &NovelTimeInfo::SetStoryInfo)
        .Operation("SetAfterStoryInfo", &NovelTimeInfo::SetAfterStoryInfo)
        .Operation("Show", Overload<bool>(&NovelTimeInfo::Show))
        .Operation("Show", Overload<float>(&NovelTimeInfo::Show))
        .Operation("Show", Overload<bool, float>(&NovelTimeInfo::Show));
}

void NovelTimeInfo::SetStoryInfo(const NovelCutsceneData& data) {
    SetTexts(data.storyTimePass, data.storyDetailTime, data.storyLocation);
}

void NovelTimeInfo::SetAfterStoryInfo(const NovelCutsceneData& data) {
    SetTexts(data.afterTimePass, data.afterDetailTime, data.afterLocation);
}

void NovelTimeInfo::Show(bool transitionIn, float additionalTime) {
    onShowStart.Raise();
    const Ref<CanvasGroup> card = Get<CanvasGroup>();

    // With the default times, a transition in and nothing added, the texts appear from 1.5 to 2.25
    // seconds and leave from 4.25 to 5, and the card fades from 5.5 to 6.5.
    float time = 0;
    // Without the transition nothing here raises the card's alpha, so the card must already be
    // visible. The texts then start to leave after the stay alone.
    if (transitionIn) {
        // Hides the texts at once, because their own fade is delayed and they would otherwise come
        // in with the card.
        SetTextAlpha(0);
        TweenAlpha(card, 1, transitionTime);
        time += transitionTime + transitionDelay;
        TweenValue(0, 1, textTransitionTime, &NovelTimeInfo::SetTextAlpha).Delay(time);
        time += textTransitionTime;
    }
    time += stayTime + additionalTime;
    TweenValue(1, 0, textTransitionTime, &NovelTimeInfo::SetTextAlpha).Delay(time);
    time += textTransitionTime + transitionDelay;
    TweenAlpha(card, 0, transitionTime).Delay(time).OnComplete([this] { onShowComplete.Raise(); });
}

void NovelTimeInfo::SetTexts(const LocalizedString& timePass, const LocalizedString& time,
                             const LocalizedString& location) {
    timePassText->SetText(timePass.Resolve());
    // Time and place are resolved first and then put into a localized pattern, so the pattern
    // decides how they are joined.
    timeAndLocationText->SetText(timeAndLocationString.Resolve(time.Resolve(), location.Resolve()));
}

void NovelTimeInfo::SetTextAlpha(float alpha) {
    // Replaces the whole colour and not just its alpha, so both texts turn white whatever colour
    // they had.
    timePassText->color = timeAndLocationText->color = kWhite.WithAlpha(alpha);
}

}  // namespace Quorvel
