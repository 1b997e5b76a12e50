/*
 * Plays the observation scene: turning the view, reading labels and the heading ribbon, letting
 * rounds pass and talking to satellites. SetUp loads the story before the scene, then lets the
 * scene settle before it looks up the camera and the player. Some cases turn the camera directly
 * and others go through the player's drag handlers, while Call follows the way of a real
 * communication, from inspecting a satellite to confirming in its detail panel.
 */
#include "engine/core/screen.h"
#include "game/game_test.h"
#include "game/observation/communication_panel.h"
#include "game/observation/player_controller.h"
#include "game/observation/satellite_info_ui.h"
#include "game/observation/satellite_manager.h"
#include "game/observation/scan_window_manager.h"
#include "game/observation/sky_angles.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

class Observation : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StoryManager::Instance->Load("");
        Scenes::Get().LoadNow("ObservationScene");
        RunSeconds(1.5f);
        camera = At<CameraController>("Observer/Eye");
        player = At<PlayerController>("Observer");
    }

    float Heading() const { return HeadingOf(camera->GetObject().Forward()); }
    float Elevation() const { return ElevationOf(camera->GetObject().Forward()); }

    void Face(float heading, float elevation) {
        // Rotate turns by an amount and not to an angle, so the present angles are subtracted. The
        // frames after it let the labels and the ribbon follow the new view.
        camera->Rotate(heading - Heading(), elevation - Elevation());
        RunFrames(2);
    }

    /// Drags for this many frames at this many degrees a second, and lets go.
    void Flick(float speed, int frames = 20) {
        // The glide speed is averaged over eleven frames, so the default of twenty fills that
        // window and gives the full speed. Each turn is followed by its own frame, which makes the
        // speed come out in degrees a second.
        camera->LockRotation();
        for (int frame = 0; frame < frames; ++frame) {
            camera->Rotate(speed * kFrame, 0);
            RunFrames(1);
        }
        camera->UnlockRotation();
    }

    static Ref<Satellite> Named(const std::string& name) { return At<Satellite>("Satellites/" + name); }
    // Labels are found by their place in the list and not by name: 1 belongs to Geese, 2 to Tide
    // and 4 to Class.
    static Ref<SatelliteInfoUI> Label(int index) {
        return ObjectAt("Labels").Children().at(index)->Get<SatelliteInfoUI>();
    }
    static std::size_t MessageCount() {
        return CommunicationPanel::Instance->messageListTransform->GetObject().Children().size();
    }

    // Inspecting has to come first, as the detail panel confirms a communication with the
    // satellite under inspection.
    static void Call(const std::string& name) {
        SatelliteManager::Instance->Inspect(Named(name));
        At<SatelliteDetailPanel>("Hud/Detail")->ConfirmCom();
    }

    Ref<CameraController> camera;
    Ref<PlayerController> player;
};

TEST_F(Observation, AFlickGlidesOnUnderFrictionThatGrowsWithSpeed) {
    // A fresh controller supplies the friction values, so the numbers below follow the defaults in
    // the code and not what the scene sets.
    const CameraController defaults;
    camera->baseFriction = defaults.baseFriction;
    camera->frictionFactor = defaults.frictionFactor;
    camera->baseFrictionSpeed = defaults.baseFrictionSpeed;

    // A glide at 135 loses 67 degrees a second every second. At 30 and at 6.9 the loss is 7, so
    // friction does not shrink further with low speeds.
    for (const auto& [speed, friction] : {std::pair{135.0f, 67.0f}, {30.0f, 7.0f}, {6.9f, 7.0f}}) {
        Flick(speed);
        EXPECT_NEAR(camera->CurrentRotationVelocity().x, speed, 0.01f);
        const float before = Heading();
        RunFrames(1);
        // The first gliding frame still turns at the full speed, and the friction shows in the
        // speed that is left after it.
        EXPECT_NEAR(Heading() - before, speed * kFrame, 0.001f);
        EXPECT_NEAR(camera->CurrentRotationVelocity().x, speed - friction * kFrame, 0.01f);
    }
    // The last glide starts at 6.9 and loses 7 a second, so it would end after about 0.99 seconds.
    // It must stop at exactly zero and not turn back.
    RunSeconds(1);
    EXPECT_EQ(camera->CurrentRotationVelocity(), Vec2());

    // The glide is the mean of the last eleven frames, so a flick of five keeps five elevenths of its speed.
    Flick(110, 5);
    EXPECT_NEAR(camera->CurrentRotationVelocity().x, 50, 0.01f);
}

TEST_F(Observation, APauseDuringADragLeavesTheViewSound) {
    camera->LockRotation();
    // Frames without length are the danger here: a speed found by dividing by their time is not a
    // number, and the heading would then fail the comparison below.
    Clock::Get().timeScale = 0;
    RunFrames(3);
    camera->UnlockRotation();
    Clock::Get().timeScale = 1;
    RunFrames(3);
    EXPECT_NEAR(Heading(), 0, 0.001f);
}

TEST_F(Observation, ThePitchStaysWithinItsLimits) {
    camera->Rotate(0, 500);
    EXPECT_NEAR(Elevation(), 89, 0.01f);
    camera->Rotate(0, -500);
    EXPECT_NEAR(Elevation(), -15, 0.01f);

    // Nor when it turns to a satellite nearly overhead.
    Named("Geese")->GetObject().SetWorldPosition({0, 100, 0.5f});
    SatelliteManager::Instance->Inspect(Named("Geese"));
    RunSeconds(2);
    EXPECT_NEAR(Elevation(), 89, 0.01f);
}

TEST_F(Observation, ADragTurnsByTheDeviceUnlessItIsEven) {
    struct Case {
        bool even;
        float frameTime, dpi, degrees;
    };
    // Both parts of the drag are a tenth of the screen's width, so the two angles can be compared
    // with one number.
    const float tenth = static_cast<float>(Screen::Get().size.x) / 10;
    player->dragSensitivity = {-3000, 3000};
    // An even drag gives 5 degrees whatever the frame time and dpi. Otherwise the turn grows with
    // the frame time and shrinks with the dpi: a double frame at 72 dpi gives 10, a single one at
    // 144 gives 2.5, and a dpi of 0 counts as 72.
    for (const Case& each : {Case{true, kFrame, 0, 5},
                             {true, 2 * kFrame, 200, 5},
                             {false, kFrame, 0, 5},
                             {false, 2 * kFrame, 72, 10},
                             {false, kFrame, 144, 2.5f}}) {
        Face(0, 0);
        player->evenDrag = each.even;
        Screen::Get().dpi = each.dpi;
        // This frame sets the frame time that the drag update right after it works with.
        RunFrames(1, each.frameTime);
        player->HandleDragUpdate({-tenth, -tenth});
        EXPECT_NEAR(Heading(), each.degrees, 0.01f);
        EXPECT_NEAR(Elevation(), each.degrees, 0.01f);
    }
}

TEST_F(Observation, TheRibbonNamesTheNearestTicks) {
    struct Case {
        float heading;
        std::string shown;
        float ticksX, namesX;
    };
    const auto text = [](const std::string& path) { return At<Text>("Hud/Ribbon/" + path)->GetText(); };
    // Ticks stand 15 degrees apart at 12 units a degree. At 37.4 the last tick, 30, is 7.4 degrees
    // back, which gives -88.8 for ticks and names alike. At 37.6 the nearest name is already 45,
    // 7.4 degrees ahead, so the names jump to 88.8 while the ticks move on to -91.2. The last case
    // does the same across north.
    for (const Case& each : {Case{37.4f, "37: 15 30 东北", -88.8f, -88.8f},
                             {37.6f, "38: 30 东北 60", -91.2f, 88.8f},
                             {52.4f, "52: 30 东北 60", -88.8f, -88.8f},
                             {52.6f, "53: 东北 60 75", -91.2f, 88.8f},
                             {359.7f, "0: 345 北 15", -176.4f, 3.6f}}) {
        Face(each.heading, 0);
        EXPECT_EQ(text("Heading") + ": " + text("Names/Left") + " " + text("Names/Centre") + " " + text("Names/Right"),
                  each.shown);
        EXPECT_NEAR(At<Rect>("Hud/Ribbon/Ticks")->X(), each.ticksX, 0.1f);
        EXPECT_NEAR(At<Rect>("Hud/Ribbon/Names")->X(), each.namesX, 0.1f);
        // The left name fades as the names slide left: at 88.8 its alpha is about 0.99, at -88.8
        // about 0.01. It is thus almost invisible when the names jump.
        EXPECT_NEAR(At<Text>("Hud/Ribbon/Names/Left")->color.a, 0.5f + each.namesX / 180, 0.01f);
    }
}

TEST_F(Observation, InspectingCentresTheSatelliteUntilTheSkyIsTouched) {
    Face(170, 0);
    SatelliteManager::Instance->Inspect(Named("Class"));
    RunSeconds(2);
    EXPECT_LT(glm::length(Label(4)->GetRect().anchoredPosition), 1);
    EXPECT_EQ(player->SnapInfoUITransform().Get(), &Label(4)->GetRect());
    EXPECT_TRUE(Shows("该目标将在 3 次通信后消失"));

    // Touching the sky lets go of the satellite, so the confirmation after it has nothing to open.
    player->HandleDragBegin();
    At<SatelliteDetailPanel>("Hud/Detail")->ConfirmCom();
    EXPECT_FALSE(camera->lookTarget);
    EXPECT_FALSE(CommunicationPanel::Instance->IsOpen());
}

TEST_F(Observation, ALabelBehindTheCameraIsNeitherPressedNorSnappedTo) {
    const Vec3 away = -Named("Tide")->GetObject().WorldPosition();
    Face(HeadingOf(away), ElevationOf(away));
    // A point straight behind the camera also projects to the middle of the screen. This makes
    // sure that the label lies within the snapping distance, so that the checks below can fail for
    // no other reason than its being behind.
    ASSERT_LT(glm::length(Label(2)->GetRect().anchoredPosition), player->snapRadius);
    EXPECT_FALSE(player->SnapInfoUITransform());
    EXPECT_FALSE(PressPoint(Label(2)->GetObject()));
}

TEST_F(Observation, RoundsDimDiamondsAndThenTakeTheSatellite) {
    const Ref<Satellite> geese = Named("Geese");
    const auto& diamonds = Label(1)->diamondIcons;
    ScanWindowManager::Instance->MakeTimePass();
    EXPECT_EQ(diamonds[0]->color.a, 1);
    // Geese uses two diamonds. The one for the round that has passed is dimmed and not removed,
    // while the third is switched off because it was not needed.
    EXPECT_EQ(diamonds[1]->color, kWhite.WithAlpha(0.17f));
    EXPECT_FALSE(diamonds[2]->GetObject().IsActive());

    ScanWindowManager::Instance->MakeTimePass();
    ScanWindowManager::Instance->MakeTimePass();
    EXPECT_EQ(geese->WaitRoundLeft(), 0);
    EXPECT_FALSE(geese->Alive());
    EXPECT_FALSE(geese->modelRoot->IsActive());
    EXPECT_FALSE(Label(1)->IsShown());
}

TEST_F(Observation, BarksTakeTurnsAndMayBeLacking) {
    // A satellite without barks must simply stay silent when its turn comes.
    Named("Geese")->barkContents.clear();
    EXPECT_EQ(Label(0)->barkTextCanvasGroup->alpha, 0);
    for (const char* bark : {"我不是卫星", "就问一句话", "借过，借过"}) {
        RunSeconds(3);
        EXPECT_TRUE(Shows(bark)) << bark;
    }
    EXPECT_EQ(Label(1)->barkTextCanvasGroup->alpha, 0);
}

TEST_F(Observation, NothingInterruptsACommunication) {
    Call("Stage");
    RunSeconds(1.5f);
    // Neither the touch nor the second call may take the view or the messages away from Stage.
    player->HandleDragBegin();
    Call("Clock");
    RunSeconds(3);
    EXPECT_EQ(camera->lookTarget.Get(), &Named("Stage")->GetObject());
    EXPECT_EQ(MessageCount(), 3);

    CommunicationPanel::Instance->Choose(0);
    CommunicationPanel::Instance->Choose(1);
    RunSeconds(1);
    EXPECT_TRUE(Shows("一颗往远处去的"));
}

TEST_F(Observation, TheListFollowsTheNewestMessageUnlessItIsHeld) {
    const Ref<ScrollView> list = CommunicationPanel::Instance->comScrollView->Get<ScrollView>();
    const Vec2 middle = Vec2(Screen::Get().size) / 2.0f;
    Call("Class");
    RunSeconds(4);
    CommunicationPanel::Instance->Choose(0);
    RunSeconds(4);

    // Holding the list stops it from following. The messages that come meanwhile leave it above
    // the bottom, which is position 0.
    Input::Get().PointerDown(0, middle);
    RunFrames(1);
    CommunicationPanel::Instance->Choose(0);
    RunSeconds(4);
    EXPECT_GT(list->NormalizedPosition(), 0.3f);

    Input::Get().PointerUp(0, middle);
    // Letting go is followed by one more choice, whose messages take the list back down.
    CommunicationPanel::Instance->Choose(0);
    RunSeconds(4);
    EXPECT_NEAR(list->NormalizedPosition(), 0, 0.01f);
}

TEST_F(Observation, CommandsAndEmptyLinesMakeNoBubble) {
    // Stage writes a command beginning with @, an empty string and the word one, and then ends.
    // Clock ends without writing anything.
    AddContent("stories/odd.json", R"({"inkVersion": 20, "listDefs": {}, "root": ["done", {
        "sky_stage": ["^@cue", "\n", "ev", "str", "/str", "out", "/ev", "\n", "^one", "\n", "end", null],
        "sky_clock": ["end", null]}]})");
    // The text is exchanged before the load, so that the story starts from the new one.
    StoryManager::Instance->storyText = Assets::Get().Load<CompiledStory>("odd");
    StoryManager::Instance->Load("");

    Call("Stage");
    // The command takes its pause, and the empty line after it none.
    RunSeconds(1.6f);
    EXPECT_EQ(MessageCount(), 0);
    RunSeconds(0.4f);
    EXPECT_EQ(MessageCount(), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(MessageCount(), 1);
    ASSERT_TRUE(Tap("结束通信并离开"));
    RunSeconds(0.5f);
    // The satellite outlives the tap by a moment and is gone a second later.
    EXPECT_TRUE(Named("Stage")->Alive());
    RunSeconds(1);
    EXPECT_FALSE(Named("Stage")->Alive());

    Call("Clock");
    RunSeconds(1.7f);
    EXPECT_EQ(MessageCount(), 0);
    // Even a story without a single line has to offer the way out, or the player would be stuck in
    // the panel.
    EXPECT_TRUE(Tap("结束通信并离开"));
}

}  // namespace
}  // namespace Quorvel
