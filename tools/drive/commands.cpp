/*
 * Carries out single lines of a script. RunCommand looks up the first word in kCommands and hands
 * the remaining words to that entry's function, which takes its own arguments from them and acts
 * on the session. Commands that wait do so through the session and end in GiveUp when their time
 * is over. `repeat` and `if` call RunCommand again for the command they contain, and `repeat`
 * shares its goal with `tap` through `script.goal`.
 */
#include "drive/commands.h"

#include <algorithm>
#include <utility>

#include "drive/finger.h"
#include "drive/given.h"
#include "drive/monkey.h"
#include "drive/pilot.h"
#include "drive/script.h"
#include "drive/target.h"

namespace drive {
namespace {

// The limit for `until` and `tap` when the line names none, and the fixed limit for `try`.
constexpr float kPatience = 30;
constexpr float kRepeatPatience = 120;
constexpr float kRepeatPause = 0.3f;
constexpr float kDragSeconds = 0.3f;

// A game that has quit is reported as such, since that explains the failure better than a timeout
// would.
[[noreturn]] void GiveUp(const Script& script, std::string_view wanted, float seconds) {
    if (!script.session.IsRunning()) throw Error("the game quit while waiting for {}", wanted);
    throw Error("waited {} s in vain for {}\n{}", seconds, wanted, script.State());
}

Vec2 TakePoint(const Script& script, Words& words) {
    // Finger counts from the bottom left, so each point from a line must pass through Flip first.
    return script.session.Flip(words.Point());
}

/// Where to tap the first of the targets that a press would reach.
std::optional<Vec2> ApproachFirst(std::vector<Target>& targets, Session& session) {
    for (Target& target : targets) {
        // A target that is in reach but has no point yet also ends the search, so that a later
        // target is not tapped in its place. The caller gets nothing and asks again.
        if (const auto point = target.Approach(session); point || target.IsInReach()) return point;
    }
    return std::nullopt;
}

void Wait(Script& script, Words& words) {
    if (const float seconds = words.Seconds(); seconds > 0) script.session.Wait(seconds);
}

void Until(Script& script, Words& words) {
    const Condition condition = Condition::Take(words, script.session);
    const float seconds = words.SecondsOr(kPatience);
    if (!script.session.WaitUntil(condition.holds, seconds, condition.interval)) {
        GiveUp(script, condition.wanted, seconds);
    }
}

void Expect(Script& script, Words& words) {
    const Condition condition = Condition::Take(words, script.session);
    // Asks just once, whereas `until` keeps asking.
    if (!condition.holds()) throw Error("expected {}\n{}", condition.wanted, script.State());
}

void Repeat(Script& script, Words& words) {
    Session& session = script.session;
    // Splits the line: in `repeat tap X until scene Y`, `line` becomes `tap X` and `words` goes on
    // with `scene Y`. RunCommand takes its words by value, so each round starts from the whole of
    // `line`.
    const Words line = words.Before("until");
    const Condition goal = Condition::Take(words, session);
    const float seconds = words.SecondsOr(kRepeatPatience);
    const double end = session.Now() + seconds;

    // The outer goal is kept aside, so that a `repeat` within another can put it back.
    const Condition* outerGoal = std::exchange(script.goal, &goal);
    // The goal is asked before the first round, so one that already holds runs nothing. After each
    // round it gets 0.3 s to come true. The time limit is looked at only between rounds, so a slow
    // command can run past it.
    for (bool reached = goal.holds(); !reached; reached = session.WaitUntil(goal.holds, kRepeatPause, goal.interval)) {
        if (session.Now() >= end || !session.IsRunning()) GiveUp(script, goal.wanted, seconds);
        RunCommand(script, line);
    }
    // `goal` lives in this call, so the pointer to it must not stay behind.
    script.goal = outerGoal;
}

void If(Script& script, Words& words) {
    const Condition condition = Condition::Take(words, script.session);
    // The rest of the line becomes a command of its own. If the condition fails, it is dropped
    // without being parsed.
    const Words line = std::exchange(words, Words(""));
    if (condition.holds()) RunCommand(script, line);
}

void Tap(Script& script, Words& words) {
    Session& session = script.session;
    // A bare point is tapped at once, with no wait for anything to be there.
    if (words.NextIsNumber()) return Finger(session).Tap(TakePoint(script, words));

    std::vector<Target> targets = Target::TakeAny(words);
    const float seconds = words.SecondsOr(kPatience);
    std::optional<Vec2> point;
    // What a `repeat` taps may never come back once its goal is reached.
    const auto ready = [&] {
        // The goal is asked before IsRunning because the goal may itself be that the game quits.
        return (script.goal && script.goal->holds()) ||
               (session.IsRunning() && (point = ApproachFirst(targets, session)));
    };
    if (!session.WaitUntil(ready, seconds)) GiveUp(script, "a press to reach " + Target::NamesOf(targets), seconds);
    // There is no point when the goal ended the wait, and then nothing is tapped.
    if (point) Finger(session).Tap(*point);
}

void Try(Script& script, Words& words) {
    Session& session = script.session;
    std::vector<Target> targets = Target::TakeAny(words);
    std::optional<Vec2> point;
    const auto decided = [&] {
        // Settled as soon as there is a point or no target is in reach. The wait goes on only
        // while a target is in reach without a point, and running out of time is no failure.
        return (point = ApproachFirst(targets, session)) || std::ranges::none_of(targets, &Target::IsInReach);
    };
    if (session.WaitUntil(decided, kPatience) && point) Finger(session).Tap(*point);
}

void Drag(Script& script, Words& words) {
    const Vec2 from = TakePoint(script, words);
    const Vec2 to = TakePoint(script, words);
    Finger(script.session).Drag(from, to, words.SecondsOr(kDragSeconds));
}

template <void (Finger::*act)(Vec2)>
void Point(Script& script, Words& words) {
    // A Finger holds just the session and its number, so `down 1` on one line and `up 1` on a
    // later one act on the same pointer.
    Finger finger(script.session, words.Integer("a pointer's number"));
    (finger.*act)(TakePoint(script, words));
}

void Fly(Script& script, Words& words) {
    const bool into = words.Accept("into");
    Pilot pilot(script.session, words);
    if (into) return pilot.RunInto();
    pilot.Arrive();
}

void Monkey(Script& script, Words& words) {
    const float seconds = words.Seconds();
    RunMonkey(script.session, seconds, words.Accept("sparing") ? Target::TakeAny(words) : std::vector<Target>());
}

void Given(Script&, Words& words) {
    MakeSave(words);
}

void State(Script& script, Words&) {
    script.Print(script.State());
}

void Shot(Script& script, Words& words) {
    script.session.SaveShot(words.Text("a file's name"));
}

void Include(Script& script, Words& words) {
    const std::string file = words.Text("a file's name");
    if (words.Accept("for")) return script.IncludeFor(file, words.Seconds());
    script.Include(file);
}

template <void (Session::*end)()>
void EndAndStart(Script& script, Words&) {
    (script.session.*end)();
    // The session starts again in place, so the script goes on with its next line.
    script.session.Start();
}

template <void (Session::*end)()>
void EndAndStop(Script& script, Words&) {
    (script.session.*end)();
    script.Stop();
}

/// A word with which a script's line may begin.
struct Command {
    std::string_view name;
    void (*run)(Script&, Words&);
    bool needsGame = false;  ///< The others also work after the game has quit.
};

// `until` and `expect` must not need the game, or `expect quit` could never succeed.
constexpr Command kCommands[] = {
    {"wait", Wait},
    {"until", Until},
    {"expect", Expect},
    {"repeat", Repeat},
    {"if", If},
    {.name = "tap", .run = Tap, .needsGame = true},
    {.name = "try", .run = Try, .needsGame = true},
    {.name = "drag", .run = Drag, .needsGame = true},
    {.name = "down", .run = Point<&Finger::Down>, .needsGame = true},
    {.name = "move", .run = Point<&Finger::Move>, .needsGame = true},
    {.name = "up", .run = Point<&Finger::Up>, .needsGame = true},
    {.name = "fly", .run = Fly, .needsGame = true},
    {.name = "monkey", .run = Monkey, .needsGame = true},
    {.name = "shot", .run = Shot, .needsGame = true},
    {.name = "given", .run = Given, .needsGame = true},
    {"state", State},
    {"include", Include},
    {"restart", EndAndStart<&Session::Quit>},
    {"crash", EndAndStart<&Session::Crash>},
    {"quit", EndAndStop<&Session::Quit>},
    {"kill", EndAndStop<&Session::Crash>},
};

}  // namespace

void RunCommand(Script& script, Words words) {
    const std::string name = words.Text("a command");
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Error("there is no command \"{}\"", name);
    if (command->needsGame && !script.session.IsRunning()) throw Error("the game has quit");
    command->run(script, words);
    // Leftover words are noticed only after the command has acted: `shot a b` saves its picture
    // and then throws.
    words.ExpectEnd();
}

}  // namespace drive
