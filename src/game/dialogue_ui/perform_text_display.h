#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/prelude.h"
#include "game/story/perform_code_parser.h"

namespace Quorvel {

/// The typewriter: reveals a story line on the text beside it, and performs the line's codes as it reaches them.
class PerformTextDisplay : public Behaviour {
public:
    using Commands = std::vector<PerformCodeCommand>;

    static void Describe(Schema<PerformTextDisplay>& schema);

    /// Begins a line in place of the running one, which does not complete. The callback gets the whole line's height
    /// before this returns.
    void PlayText(Commands commands, std::function<void(float height)> getHeightCallback = {});

    /// Jumps to the end of the line, past any codes still ahead. A line with "noskip" refuses.
    void Skip();

    /// True from `PlayText` until after `onTextInComplete`.
    bool Typing() const { return _typing; }

    Event<> onTextInStart;
    Event<> onTextInComplete;
    float typeSpeed = 16;  ///< Characters a second.
    float defaultPauseTime = 0.4f;
    float skipProtectTime = 0.3f;  ///< Keeps a double tap from passing over the line that it has just shown.
    float typingSoundInterval = 0.2f;
    SoundName typingSound;
    bool loopedChainMode = false;  ///< The sound is one loop that follows the reveal, not a tick at intervals.
    Event<std::string> onCommandEvent;
    Event<std::string> onCommandEffect;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine PerformLine(Commands commands, std::function<void(float)> getHeightCallback);
    Routine Reveal(int from, int to);
    Routine SkipLine();
    Routine TickWhileTyping();
    Routine LoopWhileTyping();

    void SetUpLine(const Commands& commands);
    float PauseTime(const std::string& value) const;
    void Complete();

    Ref<Text> _text;
    RoutineHandle _lineRoutine;
    RoutineHandle _soundRoutine;
    bool _typing = false;
    bool _allowSkip = true;
    bool _skipping = false;
    bool _textTyping = false;  ///< Characters are appearing at this moment.
};

}  // namespace Quorvel
