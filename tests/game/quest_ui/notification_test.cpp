/*
 * Pushes messages to a notification strip and follows them as it opens, types, moves on to the
 * next one and closes. The strip works through its messages over time, so each test picks the
 * stage it disturbs by how long it runs before the next call. Push and Clear are static and find
 * the strip themselves.
 */
#include "engine/ui/ui_test.h"
#include "game/game_test.h"
#include "game/quest_ui/qv_notification.h"

namespace Quorvel {
namespace {

class NotificationTest : public UiTest<GameTest> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadScene(R"(
- name: Strip
  Rect: {anchor: stretchTop, size: [0, 60]}
  UITweenResizer: {resizeY: true, targetY: 60}
  QVNotification: {text: Line, textFlicker: Line}
  children:
    - {name: Line, Text: {}, UIFlicker: {flickImage: false, flickText: true, textFlickColor: "#FFFFFF"}})");
        line = At<Text>("Strip/Line");
    }

    static bool IsOpen() { return At<Canvas>("Strip")->IsEnabled(); }

    /// What a player can read on the strip. The messages of these tests have one byte to the character.
    std::string Shown() const {
        // A closed strip or a transparent line reads as empty, even if the text component still
        // holds an old message.
        if (!IsOpen() || line->color.a == 0) return "";
        return line->GetText().substr(0, static_cast<std::size_t>(line->maxVisibleCharacters));
    }

    Ref<Text> line;
};

TEST_F(NotificationTest, TypesEachMessageInTurnAndCloses) {
    // Before the strip has started.
    QVNotification::Push("fifteen letters");
    QVNotification::Push("second", 4);

    // Half a second goes to opening, and the quarter second after it types eight characters, the
    // space included.
    RunSeconds(0.5f + 0.25f);
    EXPECT_EQ(At<Rect>("Strip")->SizeDelta().y, 60);
    EXPECT_EQ(Shown(), "fifteen ");
    RunSeconds(1.2f);
    EXPECT_EQ(Shown(), "fifteen letters");
    RunSeconds(4.1f);
    EXPECT_EQ(Shown(), "second");
    RunSeconds(0.7f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(NotificationTest, APushWhileClosingOpensItAgain) {
    QVNotification::Push("one");
    RunSeconds(2.25f);
    // The strip is on its way to closing here. If the closing ran on to its end, the new message
    // would stay unread.
    QVNotification::Push("two");
    RunSeconds(1);
    EXPECT_EQ(Shown(), "two");
}

TEST_F(NotificationTest, AClearAtAnyMomentLeavesItClosedAndUsable) {
    // The moments fall in different stages: 0.2 is inside the half second of opening, and 0.55 is
    // just past it.
    for (const float moment : {0.2f, 0.55f, 2.02f, 2.06f}) {
        SCOPED_TRACE(moment);
        QVNotification::Push("one");
        QVNotification::Push("two");
        RunSeconds(moment);
        QVNotification::Clear();
        RunSeconds(0.5f);
        EXPECT_FALSE(IsOpen());

        QVNotification::Push("three");
        RunSeconds(1);
        EXPECT_EQ(Shown(), "three");
        // The wait lets "three" run out, so the next moment does not begin in the middle of it.
        RunSeconds(2);
    }
}

TEST_F(NotificationTest, APushWithoutAStripDoesNothing) {
    ObjectAt("Strip").Destroy();
    EXPECT_NO_THROW(QVNotification::Push("lost"));
    EXPECT_NO_THROW(QVNotification::Clear());
}

}  // namespace
}  // namespace Quorvel
