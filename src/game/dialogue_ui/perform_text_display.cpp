/*
 * Types a parsed line by raising the text's count of visible characters, and performs pauses,
 * events and shocks between the runs. Playing and skipping share one routine handle, so starting
 * either replaces what is in progress, and both end in the same completion. A separate sound
 * routine, started on enable, follows the flag that is true only while characters appear.
 */
#include "game/dialogue_ui/perform_text_display.h"

#include "engine/core/strings.h"

namespace Quorvel {

constexpr float kShockTime = 0.4f;

void PerformTextDisplay::Describe(Schema<PerformTextDisplay>& schema) {
    schema.Needs<Text>()
        .Event("onTextInStart", &PerformTextDisplay::onTextInStart)
        .Event("onTextInComplete", &PerformTextDisplay::onTextInComplete)
        .Field("typeSpeed", &PerformTextDisplay::typeSpeed)
        .Field("defaultPauseTime", &PerformTextDisplay::defaultPauseTime)
        .Field("skipProtectTime", &PerformTextDisplay::skipProtectTime)
        .Field("typingSoundInterval", &PerformTextDisplay::typingSoundInterval)
        .Field("typingSound", &PerformTextDisplay::typingSound)
        .Field("loopedChainMode", &PerformTextDisplay::loopedChainMode)
        .Event("onCommandEvent", &PerformTextDisplay::onCommandEvent)
        .Event("onCommandEffect", &PerformTextDisplay::onCommandEffect);
}

void PerformTextDisplay::Awake() {
    _text = Get<Text>();
    _text->SetText("");
}

void PerformTextDisplay::OnEnable() {
    StartRoutine(_soundRoutine, loopedChainMode ? LoopWhileTyping() : TickWhileTyping());
}

void PerformTextDisplay::OnDisable() {
    _soundRoutine.Stop();
    // The routine that would have ended the loop has just been stopped, so a loop still sounding
    // must be silenced here.
    if (loopedChainMode && _textTyping) Audio::Get().StopAll(typingSound);
}

void PerformTextDisplay::PlayText(Commands commands, std::function<void(float)> getHeightCallback) {
    StartRoutine(_lineRoutine, PerformLine(std::move(commands), std::move(getHeightCallback)));
}

void PerformTextDisplay::Skip() {
    // The test of _skipping keeps further taps from starting the protected wait again.
    if (_typing && _allowSkip && !_skipping) StartRoutine(_lineRoutine, SkipLine());
}

Routine PerformTextDisplay::PerformLine(Commands commands, std::function<void(float)> getHeightCallback) {
    _typing = true;
    // The line being replaced may have been cut off in its reveal or its skip, which leaves these
    // flags set.
    _skipping = _textTyping = false;
    onTextInStart.Raise();
    SetUpLine(commands);
    // The full text is already set and only hidden by the visible count, so this is the final
    // height.
    if (getHeightCallback) getHeightCallback(_text->PreferredHeight());

    // Tags take up source text but show nothing, so a run's characters are found by where they begin in the source.
    int sourceEnd = 0;
    int reached = 0;
    for (const PerformCodeCommand& command : commands) {
        if (command.IsContent()) {
            const int shown = reached;
            // Take the runs "<b>Hi" and "</b> yo" with a pause between. The first ends at source
            // position 5 and reaches 2 characters; the second ends at 12 and reaches 5, so the
            // reveals go from 0 to 2 and from 2 to 5.
            sourceEnd += CountCharacters(command.Value);
            while (reached < _text->CharacterCount() && _text->SourcePosition(reached) < sourceEnd) ++reached;
            co_await Reveal(shown, reached);
        } else if (command.Command == "pause") {
            co_await Seconds(PauseTime(command.Value));
        } else if (command.Command == "event") {
            onCommandEvent.Raise(command.Value);
        } else if (command.Command == "shock") {
            onCommandEffect.Raise(command.Command);
            co_await Seconds(kShockTime);
        }
    }
    Complete();
}

void PerformTextDisplay::SetUpLine(const Commands& commands) {
    // A noskip anywhere in the line counts from its start, even before typing gets that far.
    _allowSkip = std::ranges::count(commands, "noskip", &PerformCodeCommand::Command) == 0;
    _text->SetText(PerformCodeParser::TextOf(commands));
    _text->maxVisibleCharacters = 0;
}

Routine PerformTextDisplay::Reveal(int from, int to) {
    _textTyping = true;
    for (float shown = from; shown < to;) {
        // The count keeps its fraction between frames. At 16 characters a second and 60 frames a
        // second it gains about 0.27 a frame, and a count without the fraction would never
        // advance.
        shown += typeSpeed * DeltaTime();
        _text->maxVisibleCharacters = std::min(FloorToInt(shown), to);
        co_await NextFrame();
    }
    _textTyping = false;
}

// Taking over the line's handle drops the codes not yet reached. _typing stays true through the
// wait, so a tap in that time still counts as a skip, which is refused, and not as a request for
// the next line.
Routine PerformTextDisplay::SkipLine() {
    _skipping = true;
    _textTyping = false;
    _text->maxVisibleCharacters = Text::kAllVisible;
    co_await Seconds(skipProtectTime);
    _skipping = false;
    Complete();
}

float PerformTextDisplay::PauseTime(const std::string& value) const {
    const std::optional<float> seconds = ParseFloat(value);
    // An empty value takes the default without a log. A value that does not parse is logged and
    // then takes the default too.
    if (!seconds && !value.empty()) LogError("\"{}\" is no length of a pause, in \"{}\"", value, _text->GetText());
    return seconds.value_or(defaultPauseTime);
}

void PerformTextDisplay::Complete() {
    onTextInComplete.Raise();
    _typing = false;
}

Routine PerformTextDisplay::TickWhileTyping() {
    while (true) {
        co_await Until(_textTyping);
        Audio::Get().Play(this, typingSound);
        // The interval is waited out even if the run ends sooner, so short runs close together do
        // not crowd their ticks.
        co_await Seconds(typingSoundInterval);
    }
}

Routine PerformTextDisplay::LoopWhileTyping() {
    while (true) {
        co_await Until(_textTyping);
        Audio::Get().Play(this, typingSound);
        co_await While(_textTyping);
        Audio::Get().StopAll(typingSound);
    }
}

}  // namespace Quorvel
