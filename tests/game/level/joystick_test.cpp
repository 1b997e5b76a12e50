/*
 * Sends pointer events through a scene's hit area to the virtual joystick, and checks the value on
 * the move control, the stick's place and its fading. The area's triggers call the joystick's
 * handlers, and the tests act through Point and mostly read back through the small helpers. The
 * distances follow from the stick's size of 100: full deflection is at 50 units.
 */
#include "game/level/level_test.h"
#include "game/level/virtual_joystick.h"
#include "game/save/game_settings.h"

namespace Quorvel {
namespace {

/// The stick's area is 400 units square, in the middle of a screen of one pixel to the unit.
class Joystick : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        LoadLevel(R"(
- name: Hud
  Canvas:
  children:
    - name: Area
      Rect: {size: 400}
      HitArea:
      PointerTrigger:
        onDown: [{Stick: VirtualJoystick.HandlePointerDown}]
        onUp: [{Stick: VirtualJoystick.HandlePointerUp}]
      DragTrigger: {onDrag: [{Stick: VirtualJoystick.HandleDrag}]}
      children:
        - name: Stick
          Rect: {size: 100}
          VirtualJoystick: {holdEllipse: Hold, ringEllipse: Ring, rangeIndicatorImage: Range, inputAreaRect: ..}
          children:
            - {name: Range, Rect: {size: 1}, Image: {sprite: ui/circle, pointerTarget: false}}
            - {name: Hold, Rect: {size: 1}, Ellipse: }
            - {name: Ring, Rect: {size: 1}, Ellipse: , CanvasGroup: })");
        stick = VirtualJoystick::Current;
    }

    /// `at` is measured from the middle of the area.
    void Point(void (Input::*action)(int, Vec2), Vec2 at, int finger = 0) {
        (Input::Get().*action)(finger, Vec2(settings.screenSize) / 2.0f + at);
        // The frame lets the event take effect before the next one or a check.
        RunFrames(1);
    }

    // This is the control that HoldStick writes in other level tests; here the joystick itself has
    // to fill it.
    static Vec2 Value() { return Input::Get().ControlAt(kMoveControlPath).value; }
    Vec2 StickPosition() const { return stick->Get<Rect>()->anchoredPosition; }
    float Alpha() const { return stick->Get<CanvasGroup>()->alpha; }

    Ref<VirtualJoystick> stick;
};

TEST_F(Joystick, TheValueGrowsFromTheDeadZoneToFullDeflection) {
    Point(&Input::PointerDown, {-100, 20});
    // Four units would be 0.08, which is inside the dead zone. Sixty is past full deflection but
    // not yet far enough to pull the stick along.
    for (const auto& [offset, value] : {std::pair{4.0f, 0.0f}, {5.0f, 0.1f}, {25.0f, 0.5f}, {60.0f, 1.0f}}) {
        Point(&Input::PointerMove, {-100 + offset, 20});
        EXPECT_THAT(Value(), IsAt(value, 0));
    }
    EXPECT_THAT(StickPosition(), IsAt(-100, 20));
    EXPECT_THAT(stick->ringEllipse->GetObject().rotation * Vec3(0, 1, 0), IsAt(1, 0));
    EXPECT_GT(craft->Velocity().x, 0);
}

TEST_F(Joystick, AFloatingStickIsPulledUpToTheEdgeAndAFixedOneStays) {
    Point(&Input::PointerDown, {0, 0});
    Point(&Input::PointerMove, {80, 0});
    // The stick trails the finger by 65 units: 80 - 65 = 15.
    EXPECT_THAT(StickPosition(), IsAt(15, 0));
    Point(&Input::PointerMove, {340, 0});
    // 340 - 65 would be 275, but the stick's centre stays within the area, whose edge is at 200.
    EXPECT_THAT(StickPosition(), IsAt(200, 0));

    GameSettings::Instance->SetFixJoystick(true, false);
    // A floating stick would be pulled to 65 here.
    Point(&Input::PointerMove, {0, 0});
    EXPECT_THAT(StickPosition(), IsAt(200, 0));
    EXPECT_THAT(Value(), IsAt(-1, 0));
}

TEST_F(Joystick, OnlyTheFirstFingerCountsAndItsReleaseSendsTheStickHome) {
    Point(&Input::PointerDown, {50, 50});
    Point(&Input::PointerMove, {50, 100});
    Point(&Input::PointerDown, {-90, 0}, 1);
    Point(&Input::PointerMove, {-150, 0}, 1);
    Point(&Input::PointerUp, {-150, 0}, 1);
    EXPECT_THAT(Value(), IsAt(0, 1));

    Point(&Input::PointerUp, {50, 100});
    EXPECT_THAT(Value(), IsAt(0, 0));
    // The stick fades out where it was let go, and by 1.6 seconds it is visible again in the
    // middle.
    RunSeconds(0.9f);
    EXPECT_EQ(Alpha(), 0);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 0.45f);
    EXPECT_THAT(StickPosition(), IsAt(0, 0));
}

TEST_F(Joystick, HidingLetsGoAndAQuickShowBringsBackTheWholeStick) {
    Point(&Input::PointerDown, {0, 0});
    Point(&Input::PointerMove, {50, 0});
    stick->Hide();
    EXPECT_THAT(Value(), IsAt(0, 0));
    stick->Show();
    // The finger was never lifted, but hiding ended its hold, so its moves no longer count.
    Point(&Input::PointerMove, {0, 50});
    RunSeconds(1);
    EXPECT_THAT(Value(), IsAt(0, 0));
    // Show interrupts the hiding, and the line must still get back its full weight.
    EXPECT_FLOAT_EQ(stick->holdEllipse->lineWeight, 15);
}

}  // namespace
}  // namespace Quorvel
