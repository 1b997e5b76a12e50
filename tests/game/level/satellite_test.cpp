/*
 * Parks the craft inside or outside a satellite's trigger, step by step, and counts the signals
 * that follow. The announcement counter is taken before the level loads, so that the enabling
 * during the load is counted as well, while the contact counter has to wait until the satellite
 * exists. StepsToContact leaves the craft in range, so a case that needs a fresh approach moves it
 * out first.
 */
#include "game/level/level_test.h"
#include "game/level/satellite_npc.h"

namespace Quorvel {
namespace {

class Satellites : public LevelTest {
protected:
    // The satellite stands at (5, 0), so these points are 1.5 and 2 units from its centre.
    static inline const Vec2 kInside{3.5f, 0};
    static inline const Vec2 kOutside{3, 0};

    void SetUp() override {
        LevelTest::SetUp();
        announcements = &Count(SatelliteNPC::OnNewSatelliteEnable);
        LoadLevel(R"(
- name: Satellite
  position: [5, 0]
  SpriteRenderer: {sprite: level/satellite_relay}
  CircleCollider2D: {isTrigger: true}
  AudioSource: {clip: loops/satellite_area, loop: true}
  SatelliteNPC:
    areaAudioSource: .
    areaVolumeCurve: [[0, 0], [1, 1]]
    areaPitchCurve: 1
    mainSprite: .
    rangeIndicatorTransform: Range
    rangeFillTransform: Range/Fill
    circleCollider: .
  children:
    - name: Range
      SpriteRenderer: {sprite: level/range_ring}
      children: [{name: Fill, scale: 0, SpriteRenderer: {sprite: ui/circle}}])");
        satellite = At<SatelliteNPC>("Satellite");
        contacts = &Count(satellite->onInteract);
    }

    void Stay(Vec2 where, int steps) {
        craft->Teleport(where);
        RunSteps(steps);
    }

    /// How many steps in range the next contact takes, or 0 if none comes.
    int StepsToContact() {
        // The difference from this count marks a new contact, since the counter runs on through
        // the whole test.
        const int before = *contacts;
        Stay(kInside, 1);
        for (int steps = 1; steps < 500; ++steps) {
            RunSteps(1);
            if (*contacts > before) return steps;
        }
        return 0;
    }

    Ref<SatelliteNPC> satellite;
    const int* announcements = nullptr;
    const int* contacts = nullptr;
};

TEST_F(Satellites, AStayMakesOneContactAndOnlyAShortAbsenceKeepsItsProgress) {
    EXPECT_EQ(StepsToContact(), 100);
    EXPECT_EQ(StepsToContact(), 0);
    EXPECT_FALSE(satellite->areaAudioSource->IsPlaying());

    // 60 of the 100 steps are done before the absence. After 20 steps away 40 are left, but after
    // 30 the full 100 are due again.
    for (const auto& [absence, stepsLeft] : {std::pair{20, 40}, {30, 100}}) {
        Stay(kOutside, 40);
        Stay(kInside, 60);
        EXPECT_TRUE(satellite->areaAudioSource->IsPlaying());
        Stay(kOutside, absence);
        EXPECT_EQ(StepsToContact(), stepsLeft);
    }
    EXPECT_EQ(Statistics().satInteractCount, 3);
}

TEST_F(Satellites, DartingOutAndInAfterAContactMakesNoSecondOneAtOnce) {
    StepsToContact();
    Stay(kOutside, 2);
    EXPECT_GE(StepsToContact(), 100);
}

TEST_F(Satellites, IsAnnouncedAtEachEnablingAndHidesOnceForGood) {
    const int& hidings = Count(satellite->onHide);
    satellite->SetEnabled(false);
    satellite->SetEnabled(true);
    // One announcement comes from the load and one from the enabling just above.
    EXPECT_EQ(*announcements, 2);

    Stay(kInside, 50);
    satellite->Hide();
    satellite->Hide();
    // The 50 steps spent in range before the hiding must not ripen into a contact afterwards.
    EXPECT_EQ(StepsToContact(), 0);
    EXPECT_EQ(hidings, 1);
    EXPECT_EQ(satellite->mainSprite->color.a + At<SpriteRenderer>("Satellite/Range")->color.a, 0);
    EXPECT_FALSE(satellite->areaAudioSource->IsPlaying());
}

}  // namespace
}  // namespace Quorvel
