/*
 * Stacks story lines down a column and slides the whole column up so that the newest ends in the
 * middle. Add composes and parses the text and starts a pooled typewriter, whose height callback
 * places the line and starts the slide. While the slide runs, Update fades each line by its
 * distance from the middle and returns those that reach the limit to the pool.
 */
#include "game/dialogue_ui/novel_content_list.h"

#include "engine/core/strings.h"
#include "game/story/novel_story_player.h"
#include "game/story/story_manager.h"

namespace Quorvel {

/// The one speaker whose lines leave no indent to be closed.
constexpr std::string_view kVoiceOver = "vo";

void NovelContentList::Describe(Schema<NovelContentList>& schema) {
    schema.Extends<Widget>()
        .Field("lineTemplate", &NovelContentList::lineTemplate)
        .Field("poolParent", &NovelContentList::poolParent)
        .Required("textAlphaCurve", &NovelContentList::textAlphaCurve)
        .Field("movingTweenTime", &NovelContentList::movingTweenTime)
        .Field("movingTweenType", &NovelContentList::movingTweenType)
        .Field("distanceOffset", &NovelContentList::distanceOffset)
        .Field("lineDelayTime", &NovelContentList::lineDelayTime)
        .Field("speakerFormat", &NovelContentList::speakerFormat)
        .Event("onAddNewContent", &NovelContentList::onAddNewContent)
        .Operation("HandleInput", &NovelContentList::HandleInput);
}

void NovelContentList::Start() {
    _textPool = {lineTemplate, poolParent};
    StartRoutine(MeasureParent());
}

Routine NovelContentList::MeasureParent() {
    co_await NextFrame();
    // Until this runs, a frame after the start, the limit keeps its default of 640. A parent 1580
    // high with an offset of 150 gives the same 790 - 150 = 640.
    _maxDistance = GetRect().Parent()->Height() / 2 - distanceOffset;
}

void NovelContentList::Add(std::string content) {
    const Ref<PerformTextDisplay> line = _textPool.Take();
    // Must come before the text is composed, because the speaker found here names and colours this
    // very line.
    ReadSpeaker();
    if (!_cacheSpeaker.empty()) {
        content = Format(speakerFormat, _cacheSpeaker, content);
        line->Get<Text>()->color = _cacheTextColor;
    }
    // The pause is put before the speaker's name as well, so nothing of the line shows until it
    // has passed.
    if (lineDelayTime > 0) content = Format("[pause={0}]{1}", lineDelayTime, content);

    line->GetObject().SetParent(GetObject());
    _activeCanvasGroups.push_back(line->Get<CanvasGroup>());

    PerformTextDisplay::Commands commands = PerformCodeParser::Parse(content);
    onAddNewContent.Raise(HistoryText(commands));
    line->PlayText(std::move(commands), [this, line](float height) { SlideTo(*line->Get<Rect>(), height); });
    _currentText = line;
}

void NovelContentList::HandleInput() {
    if (Typing()) {
        _currentText->Skip();
    } else if (_currentText) {
        onRequestNextLine.Raise();
    }
}

void NovelContentList::ReadSpeaker() {
    const std::vector<std::string>& tags = StoryManager::Instance->CurrentTags();
    const auto tag = std::ranges::find_if(tags, [](const std::string& each) { return each.ends_with(':'); });
    if (tag == tags.end()) return;

    const std::string_view code = TrimEnd(*tag, ":");
    _cacheSpeaker = NovelStoryPlayer::Instance->GetSpeakerName(code);
    _cacheTextColor = NovelStoryPlayer::Instance->GetSpeakerColor(code);
}

std::string NovelContentList::HistoryText(const PerformTextDisplay::Commands& commands) const {
    std::string text = Format("<color=#{0}>{1}", _cacheTextColor.ToHex(), PerformCodeParser::TextOf(commands));
    if (_cacheSpeaker != kVoiceOver) text += "</indent>";
    return text + "</color>";
}

void NovelContentList::SlideTo(Rect& line, float height) {
    // Lines lie end to end downwards, and the column rises by the same lengths. After 200 of older
    // lines, one of 100 is put at -200 and the column goes to 300 - 50 = 250, so the line spans 50
    // to -50 around the middle.
    line.SetY(-_totalHeight);
    _totalHeight += height;
    _slide.Cancel();
    _slide = TweenProperty(Get<Rect>(), &Rect::Y, &Rect::SetY, _totalHeight - height / 2, movingTweenTime)
                 .Ease(movingTweenType);
}

void NovelContentList::Update() {
    if (!_slide.IsRunning()) return;
    std::erase_if(_activeCanvasGroups, [this](const Ref<CanvasGroup>& line) {
        // The two offsets add up to the height of the line's top edge above the middle. With a
        // limit of 640, a column at 900 and a line at -260 give exactly 1, and the line leaves.
        const float distance = std::abs((GetRect().Y() + line->GetRect().Y()) / _maxDistance);
        line->alpha = textAlphaCurve.Evaluate(distance);
        const bool leaves = distance >= 1;
        if (leaves) Release(*line);
        return leaves;
    });
}

// Undoes the fade and the speaker's colour before the object is used again, since Add sets a
// colour only when there is a speaker.
void NovelContentList::Release(CanvasGroup& line) {
    line.alpha = 1;
    line.Get<Text>()->color = kWhite;
    _textPool.Release(line.Get<PerformTextDisplay>());
}

}  // namespace Quorvel
