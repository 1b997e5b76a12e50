/*
 * Runs radio talks and barks as coroutines that pull lines from the shared StoryManager, act on
 * their codes, show the remaining text in the caption and wait for a time worked out from the
 * line. A talk reads in the default flow and a bark in its own, so a talk pauses while a bark runs
 * and then goes on from its place. The priority of the running talk, or kNoDialog, decides what
 * may start. A bark's type must be registered before it is raised.
 */
#include "game/story/qv_talkie_brain.h"

#include "engine/core/strings.h"
#include "game/quest_ui/qv_talkie_caption.h"
#include "game/story/perform_code_parser.h"
#include "game/story/qv_talkie_spec_trigger.h"
#include "game/story/story_manager.h"
#include "game/story/text_utility.h"

namespace Quorvel {
namespace {

constexpr std::string_view kBarkFlow = "QVBark";
constexpr int kUrgentPriority = 5;

void RaiseEvent(QVTalkieSpecTrigger& trigger, std::string_view number, std::string_view line) {
    // A value that is not a number is only logged, so a slip in the story text does not stop the
    // talk.
    if (const std::optional<int> index = ParseInt(number)) {
        trigger.TriggerEvent(*index);
    } else {
        LogError("\"{}\" is not an event's number, in the line: {}", number, Trim(line));
    }
}

}  // namespace

void QVTalkieBrain::Describe(Schema<QVTalkieBrain>& schema) {
    schema.Field("timePerCharacter", &QVTalkieBrain::timePerCharacter)
        .Field("minLineTime", &QVTalkieBrain::minLineTime)
        .Field("baseLineTime", &QVTalkieBrain::baseLineTime)
        .Field("maxLineTime", &QVTalkieBrain::maxLineTime)
        .Field("allBarkCoolDownTime", &QVTalkieBrain::allBarkCoolDownTime)
        .Operation("SetDefaultSpeaker", &QVTalkieBrain::SetDefaultSpeaker);
}

void QVTalkieBrain::TriggerDialog(std::string_view dialog, int priority, Ref<QVTalkieSpecTrigger> trigger) {
    // An equal priority is enough to replace a talk. When idle the stored priority is -1, so a
    // talk of priority 0 gets through.
    if (_suspended || priority < _dialogPriority) return;
    // This must come before LoadStory: it returns the story to the default flow, and otherwise the
    // jump would move the bark's flow instead.
    StopBark();
    StoryManager::Instance->LoadStory(dialog);
    _dialogPriority = priority;
    StartRoutine(_dialogRoutine, PlayDialog(trigger));
}

void QVTalkieBrain::Bark(std::string_view type, int priority) {
    // Priority 5 and above skips both cool-downs, but neither a suspension nor a more important
    // talk.
    const bool urgent = priority >= kUrgentPriority;
    if (_suspended || (!urgent && _allBarkCoolDownTimer > 0)) return;

    const auto found = _barkDict.find(type);
    if (found == _barkDict.end()) throw Error("there is no bark \"{}\"", type);
    BarkInfo& bark = found->second;
    if (priority < _dialogPriority || (!urgent && bark.CoolDownTimer > 0)) return;

    // Both cool-downs start with the bark and not at its end, so its own playing time counts
    // towards them. A refused bark leaves them untouched.
    _allBarkCoolDownTimer = allBarkCoolDownTime;
    bark.CoolDownTimer = bark.CoolDownTime;
    ++_barkCount;
    StartRoutine(_barkRoutine, PlayBark(bark.StoryName));
}

void QVTalkieBrain::RegisterBark(std::string_view type, std::string_view storyName, float coolDownTime) {
    const bool added = _barkDict.emplace(type, BarkInfo{std::string(storyName), coolDownTime}).second;
    if (!added) throw Error("a second bark \"{}\"", type);
}

void QVTalkieBrain::Suspend() {
    _suspended = true;
    StopBark();
    _dialogRoutine.Stop();
    // A stopped PlayDialog never reaches its own reset, and the old priority would keep weaker
    // talks out after Resume.
    _dialogPriority = kNoDialog;
    QVTalkieCaption::Instance->Hide();
}

void QVTalkieBrain::Update() {
    const auto runDown = [](float& timer) { timer = std::max(0.0f, timer - DeltaTime()); };
    runDown(_allBarkCoolDownTimer);
    for (auto& [type, bark] : _barkDict) runDown(bark.CoolDownTimer);
}

void QVTalkieBrain::OnDestroy() {
    if (_barkCount > 0 && StoryManager::Instance) StoryManager::Instance->RemoveFlow(kBarkFlow);
}

Routine QVTalkieBrain::PlayDialog(Ref<QVTalkieSpecTrigger> trigger) {
    // A copy of the handle keeps standing for this run, even after TriggerDialog has put a newer
    // talk into _dialogRoutine.
    const RoutineHandle self = _dialogRoutine;
    std::string speaker = _defaultSpeaker;
    while (StoryManager::Instance->CanContinue()) {
        float wait = ShowLine(speaker, trigger);
        // One of the line's events may have started another talk, which has the story now.
        if (!self.IsRunning()) co_return;
        // The line's time stands still during a bark: if 2 seconds are left when one cuts in, the
        // talk waits those 2 seconds after it.
        while (wait > 0 || _barkRoutine.IsRunning()) {
            co_await NextFrame();
            if (!_barkRoutine.IsRunning()) wait -= DeltaTime();
        }
    }
    QVTalkieCaption::Instance->Hide();
    _dialogPriority = kNoDialog;
}

Routine QVTalkieBrain::PlayBark(std::string storyName) {
    const Ref<StoryManager> story = StoryManager::Instance;
    // Switching comes before the jump, so that the talk keeps its position in the default flow.
    story->SwitchFlow(kBarkFlow);
    story->LoadStory(storyName);
    std::string speaker = _defaultSpeaker;
    while (story->CanContinue()) {
        const float wait = ShowLine(speaker, nullptr);
        if (wait > 0) co_await Seconds(wait);
    }
    if (!_dialogRoutine.IsRunning()) QVTalkieCaption::Instance->Hide();
    story->SwitchToDefaultFlow();
}

void QVTalkieBrain::StopBark() {
    _barkRoutine.Stop();
    StoryManager::Instance->SwitchToDefaultFlow();
}

float QVTalkieBrain::ShowLine(std::string& speaker, Ref<QVTalkieSpecTrigger> trigger) {
    const std::string line = StoryManager::Instance->GetNextLine().value_or("");
    const std::vector<PerformCodeCommand> commands = PerformCodeParser::Parse(line);
    const std::string content = PerformCodeParser::TextOf(commands);
    for (const PerformCodeCommand& command : commands) {
        // The speaker belongs to the calling routine and lasts over the following lines until
        // another code changes it. An empty value brings back the default.
        if (command.Command == "speaker") speaker = command.Value.empty() ? _defaultSpeaker : command.Value;
    }
    const std::string_view text = Trim(content, "\n");
    if (!text.empty()) QVTalkieCaption::Instance->Show(text, speaker);

    // The events come last, so that a talk which one of them starts keeps the caption.
    for (const PerformCodeCommand& command : commands) {
        // Barks pass no trigger, so "event" codes in their lines have no effect.
        if (trigger && command.Command == "event") RaiseEvent(*trigger, command.Value, line);
    }
    return text.empty() ? 0 : LineTime(line);
}

float QVTalkieBrain::LineTime(std::string_view line) const {
    const auto words = static_cast<float>(TextUtility::GetWordCount(line));
    // With the default fields, a count of 10 gives 1 + 0.22 * 10 = 3.2 seconds, and a count of 40
    // gives 9.8, which is cut to 8.
    return std::clamp(baseLineTime + timePerCharacter * words, minLineTime, maxLineTime);
}

}  // namespace Quorvel
