/*
 * Drives small screen widgets, each built from an inline canvas description, and compares their
 * text, colour, opacity or sounds after a stretch of simulated time. A widget is found by its
 * object's name or through its Instance, so the names in the descriptions must match the lookups.
 */
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"
#include "game/game_test.h"
#include "game/quest_ui/qv_noise_overlay.h"
#include "game/quest_ui/qv_saved_stardust_ui.h"
#include "game/quest_ui/qv_talkie_caption.h"
#include "game/quest_ui/qv_tutorial_popup.h"

namespace Quorvel {
namespace {

using HudWidgetTest = UiTest<GameTest>;

TEST_F(HudWidgetTest, TheBankedStardustHasFourDigits) {
    AddContent("strings/Test.yaml", "Banked: 星尘 {0}");
    LoadCanvas("\n- {name: Banked, active: false, QVSavedStardustUI: {displayString: Test/Banked}}");
    // The object is declared inactive, so the text must be filled in without its being switched on
    // first.
    In<QVSavedStardustUI>("Banked")->SetSavedStardust(42);
    EXPECT_EQ(In<Text>("Banked")->GetText(), "星尘 0042");
}

TEST_F(HudWidgetTest, ACaptionNamesItsSpeakerAndSoundsOnlyWhenItComesAndGoes) {
    LoadCanvas("\n- {name: Caption, Text: {}, QVTalkieCaption: {text: ., startSound: Tone, stopSound: Win}}");
    const Ref<QVTalkieCaption> caption = QVTalkieCaption::Instance;
    caption->RegisterSpeaker("chief", "站长：");
    EXPECT_THROW(caption->RegisterSpeaker("chief", ""), Error);
    EXPECT_THROW(caption->Show("喂", "stranger"), Error);

    caption->Show("喂", "");
    caption->Show("听得到吗", "chief");
    caption->Hide();
    // Two shows in a row sound the start once, and hiding what is already hidden adds no second
    // stop sound.
    caption->Hide();
    EXPECT_EQ(caption->text->GetText(), "站长：听得到吗");
    EXPECT_EQ(Audio::Get().CountPlaying("Tone"), 1);
    EXPECT_EQ(Audio::Get().CountPlaying("Win"), 1);

    // The caption returns 0.1 seconds after it was hidden. A fade-out left running would pull the
    // alpha below 1 by the time it is read.
    RunSeconds(0.1f);
    caption->Show("喂", "");
    RunSeconds(0.5f);
    EXPECT_EQ(In<CanvasGroup>("Caption")->alpha, 1);
}

TEST_F(HudWidgetTest, NoiseChangesAtItsSpeedUpToFullStrength) {
    LoadCanvas("\n- {name: Noise, Image: {color: '#FFFFFF00'}, QVNoiseOverlay: {changeSpeed: 2}}");
    QVNoiseOverlay::Instance->SetLevel(2);
    RunSeconds(0.25f);
    // At speed 2 a quarter of a second is half the way, and 0.875 equals 1 - 0.5 cubed, which fits
    // an easing that slows towards the end.
    EXPECT_NEAR(In<Image>("Noise")->color.a, 0.875f, 0.01f);
    RunSeconds(0.25f);
    EXPECT_EQ(In<Image>("Noise")->color.a, 1);
}

TEST_F(HudWidgetTest, ADisallowedPopupGoesAndStaysAway) {
    LoadCanvas("\n- {name: Hint, scale: 0.5, CanvasGroup: {alpha: 0}, QVTutorialPopup: {}}");
    const Ref<QVTutorialPopup> hint = In<QVTutorialPopup>("Hint");
    hint->Show();
    RunSeconds(0.1f);
    EXPECT_GT(In<CanvasGroup>("Hint")->alpha, 0.5f);

    // Withdrawn in the middle of its appearance, the popup must also give back its declared scale
    // of 0.5.
    hint->DisallowShow();
    hint->Show();
    RunSeconds(0.5f);
    EXPECT_EQ(In<CanvasGroup>("Hint")->alpha, 0);
    EXPECT_EQ(hint->GetObject().scale, Vec3(0.5f));
}

}  // namespace
}  // namespace Quorvel
