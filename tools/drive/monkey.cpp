/*
 * Plays random gestures on the game until the time is up. RunMonkey calls Act over and over; Act
 * picks a gesture, which aims one or two fingers, and then pauses. Every choice is drawn from the
 * session's `whims`, so a run depends on the order of the draws: one more or one fewer changes all
 * that follow.
 */
#include "drive/monkey.h"

#include <algorithm>

#include "drive/finger.h"
#include "engine/core/screen.h"
#include "engine/ui/inspection.h"

namespace drive {
namespace {

constexpr float kShareOnPressables = 0.85f;
constexpr float kShareOfSparedPressed = 0.01f;
constexpr float kLongestPause = 0.8f;
constexpr float kLongestSlide = 0.6f;
constexpr float kLongestHold = 2.5f;

/// A player without a plan.
class Monkey {
public:
    Monkey(Session& session, std::vector<Target> spared)
        : _session(session), _spared(std::move(spared)), _first(session, 0), _second(session, 1) {}

    void Act() {
        // A gesture is as likely as it is frequent here.
        static constexpr void (Monkey::*kGestures[])() = {
            &Monkey::Tap,           &Monkey::Tap,         &Monkey::Tap,
            &Monkey::Tap,           &Monkey::Tap,         &Monkey::DoubleTap,
            &Monkey::Swipe,         &Monkey::DragAndHold, &Monkey::TapWhileHolding,
            &Monkey::PressTwoAtOnce};
        (this->*kGestures[_session.whims.Index(std::size(kGestures))])();

        // Mostly short, to catch the game in the middle of its transitions.
        const float ease = UpTo(1);
        // Squaring favours short pauses: a draw of 0.5 waits 0.2 s, so half of them are shorter
        // than that, though the longest is 0.8 s.
        _session.Wait(ease * ease * kLongestPause);
    }

private:
    void Tap() { _first.Tap(Aim()); }

    void DoubleTap() {
        // Aimed once, so that both taps land on the same point.
        const Vec2 point = Aim();
        _first.Tap(point);
        _first.Tap(point);
    }

    void Swipe() { Drag(0); }
    void DragAndHold() { Drag(UpTo(kLongestHold)); }

    void Drag(float holdSeconds) {
        // Separate statements fix the order of the draws, which C++ leaves open between the
        // arguments of a call.
        const Vec2 from = Aim();
        const Vec2 to = Anywhere();
        _first.Drag(from, to, UpTo(kLongestSlide), holdSeconds);
    }

    void TapWhileHolding() {
        const Vec2 from = Aim();
        const Vec2 to = Anywhere();
        _first.Down(from);
        _first.Slide(from, to, UpTo(kLongestSlide));
        // Aimed after the slide, so it goes by what can be pressed at that moment.
        _second.Tap(Aim());
        _session.Wait(UpTo(kLongestPause));
        _first.Up(to);
    }

    /// Both fingers land in one frame, and lift in one frame.
    void PressTwoAtOnce() {
        const Vec2 one = Aim();
        const Vec2 other = Aim();
        // Goes straight to Input, because `_first.Down` would step the session and put a frame
        // between the two presses.
        Input::Get().PointerDown(0, one);
        _second.Down(other);
        Input::Get().PointerUp(0, one);
        _second.Up(other);
    }

    Vec2 Aim() {
        const Vec2 point = FirstFancy();
        // A spared target is still pressed about once in a hundred times that it is aimed at.
        return IsSpared(point) && UpTo(1) > kShareOfSparedPressed ? Anywhere() : point;
    }

    bool IsSpared(Vec2 point) const {
        const Ref<Object> listener = PressableAt(point);
        const auto isHit = [&](const Target& target) { return target.IsPressedWith(*listener); };
        // `listener` is tested first, as `isHit` dereferences it.
        return listener && std::ranges::any_of(_spared, isHit);
    }

    Vec2 FirstFancy() {
        const std::vector<Pressable> pressables = Pressables();
        // Index needs at least one element, so an empty list is dealt with before it.
        if (pressables.empty() || UpTo(1) > kShareOnPressables) return Anywhere();
        return pressables[_session.whims.Index(pressables.size())].point;
    }

    // Braces are evaluated from left to right, so x is drawn before y on every compiler.
    Vec2 Anywhere() { return {UpTo(Screen::Get().size.x), UpTo(Screen::Get().size.y)}; }
    float UpTo(float most) { return _session.whims.Range(0, most); }

    Session& _session;
    std::vector<Target> _spared;
    Finger _first;
    Finger _second;
};

}  // namespace

void RunMonkey(Session& session, float seconds, std::vector<Target> spared) {
    session.mayQuit = false;
    Monkey monkey(session, std::move(spared));
    // The time is checked between gestures, so the last one may run past the end.
    for (const double end = session.Now() + seconds; session.Now() < end;) monkey.Act();
    // Allows quitting again for the lines of the script that follow.
    session.mayQuit = true;
}

}  // namespace drive
