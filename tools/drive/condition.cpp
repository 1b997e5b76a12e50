/*
 * Turns the words of a condition into a function that can be asked again and again, a text for
 * error messages and an interval for asking. Condition::Take picks the kind by its first word and
 * reads the arguments at once, while the state of the game is read only when `holds` is called.
 * Many of these functions keep a reference to the session, which must therefore outlive them.
 * Those that look into the engine test IsRunning first.
 */
#include "drive/condition.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "drive/pilot.h"
#include "drive/target.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspection.h"
#include "game/level/qv_moon_dynamic_difficulty.h"
#include "game/quest_ui/qv_noise_overlay.h"

namespace drive {
namespace {

/// A scene may last for a single frame.
constexpr float kEveryFrame = 0;

Condition SceneIsLoaded(const Session& session, const std::string& name) {
    return {[&session, name] { return session.IsRunning() && Scenes::Get().IsLoaded(name); }, "scene " + name,
            kEveryFrame};
}

Condition TextIsVisible(const Session& session, const std::string& words) {
    // Finds part of a text too, with case counting: "Play" matches "Play again" but not "play".
    // The words are copied, as the function outlives this call.
    const auto contains = [words](const VisibleText& shown) { return shown.text.find(words) != std::string::npos; };
    return {[&session, contains] { return session.IsRunning() && std::ranges::any_of(VisibleTexts(), contains); },
            fmt::format("text \"{}\"", words)};
}

Condition IsPressable(const Session& session, const std::vector<Target>& targets) {
    return {[&session, targets] { return session.IsRunning() && std::ranges::any_of(targets, &Target::IsInReach); },
            "pressable " + Target::NamesOf(targets)};
}

Condition FileExists(const Session& session, const std::string& name) {
    // The path is fixed here, and IsRunning is not asked, so a save can be checked after the game
    // has quit.
    return {[file = session.DataDirectory() / name] { return std::filesystem::exists(file); }, "file " + name};
}

/// What the engine really does, whatever the settings screen says.
Condition OutputIs(const Session& session, Words& words) {
    constexpr float kTolerance = 0.01f;
    // Every output is read as a number, so switches are 1 or 0: `output sound-paused 1`.
    static const std::map<std::string, float (*)()> kOutputs = {
        {"frame-rate", [] { return static_cast<float>(Screen::Get().targetFrameRate); }},
        {"render-scale", [] { return Screen::Get().renderScale; }},
        {"post-processing", [] { return Camera::Main()->postProcessing ? 1.0f : 0.0f; }},
        {"music", [] { return Mixer::Get().MixOf(Bus::Music).gain; }},
        {"effects", [] { return Mixer::Get().MixOf(Bus::Effects).gain; }},
        {"time-scale", [] { return Clock::Get().timeScale; }},
        {"sound-paused", [] { return Audio::Get().paused ? 1.0f : 0.0f; }},
        {"noise",
         [] {
             const auto& overlay = Quorvel::QVNoiseOverlay::Instance;
             // Without an overlay there is no noise, which counts as 0.
             return overlay ? overlay->Get<Graphic>()->color.a : 0.0f;
         }},
    };

    const std::string name = words.Text("an output's name");
    // An unknown name fails while the line is read, not after a long wait.
    if (!kOutputs.contains(name)) throw Error("there is no output \"{}\"", name);
    const float wanted = words.Number("a value");
    return {[&session, read = kOutputs.at(name), wanted] {
                // With a tolerance of 0.01, a wanted 0.5 accepts 0.505 but not 0.52.
                return session.IsRunning() && std::abs(read() - wanted) < kTolerance;
            },
            fmt::format("output {} {}", name, wanted)};
}

Condition CloudIsAt(const Session& session, Vec2 place) {
    return {[&session, place] { return session.IsRunning() && IsCloudAt(place); },
            fmt::format("cloud {} {}", place.x, place.y)};
}

Condition DifficultyIs(int level) {
    // Refers to the Instance variable itself, so the condition follows whichever object is there
    // when it is asked. While there is none, no level matches.
    const auto& difficulty = Quorvel::QVMoonDynamicDifficulty::Instance;
    return {[&difficulty, level] { return difficulty && difficulty->Difficulty() == level; },
            fmt::format("difficulty {}", level)};
}

Condition Not(const Condition& condition) {
    // The whole answer is turned round, IsRunning included, so `no scene X` also holds once the
    // game has quit. The interval is kept, so a scene is still looked for in every frame.
    return {std::not_fn(condition.holds), "no " + condition.wanted, condition.interval};
}

}  // namespace

Condition Condition::Take(Words& words, const Session& session) {
    // Takes the rest by calling itself, so `no` works before every kind: `no gone "x"` means the
    // same as `text "x"`.
    if (words.Accept("no")) return Not(Take(words, session));
    if (words.Accept("scene")) return SceneIsLoaded(session, words.Text("a scene's name"));
    if (words.Accept("text")) return TextIsVisible(session, words.Text("a text"));
    if (words.Accept("gone")) return Not(TextIsVisible(session, words.Text("a text")));
    if (words.Accept("pressable")) return IsPressable(session, Target::TakeAny(words));
    if (words.Accept("file")) return FileExists(session, words.Text("a file's name"));
    if (words.Accept("output")) return OutputIs(session, words);
    if (words.Accept("cloud")) return CloudIsAt(session, words.Point());
    if (words.Accept("craft-away")) return {IsCraftAway, "craft-away"};
    if (words.Accept("difficulty")) return DifficultyIs(words.Integer("a difficulty"));
    if (words.Accept("quit")) return {[&session] { return !session.IsRunning(); }, "quit"};
    throw Error("expected scene, text, gone, pressable, file, output, cloud, craft-away, difficulty or quit");
}

}  // namespace drive
