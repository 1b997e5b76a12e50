/*
 * Takes text lines from a pool, stacks them in the layout and types each out in a routine of its
 * own. AddNewMessage only marks that a scroll is due; Update starts it, and the typing routine
 * waits until its line is in view. Lines return to the pool through the callback given to the
 * layout, either after scrolling out or when the window is emptied.
 */
#include "game/dialogue_ui/qv_dialog_ui.h"

#include "game/ui/ui_flicker.h"

namespace Quorvel {
namespace {

constexpr float kScrollTime = 0.5f;
constexpr float kTypingSoundFade = 0.15f;
constexpr float kAfterglow = 0.8f;  ///< The alpha of the blinks with which the window goes out.

}  // namespace

void QVDialogUI::SenderColor::Describe(Schema<SenderColor>& schema) {
    schema.Required("sender", &SenderColor::sender).Required("color", &SenderColor::color);
}

void QVDialogUI::Describe(Schema<QVDialogUI>& schema) {
    schema.Needs<CanvasGroup>()
        .Needs<UIFlicker>()
        .Field("dialogLayout", &QVDialogUI::dialogLayout)
        .Field("lineTemplate", &QVDialogUI::lineTemplate)
        .Field("poolParent", &QVDialogUI::poolParent)
        .Field("dialogTitle", &QVDialogUI::dialogTitle)
        .Field("exitPrompt", &QVDialogUI::exitPrompt)
        .Field("typingSpeed", &QVDialogUI::typingSpeed)
        .Field("senderSpace", &QVDialogUI::senderSpace)
        .Field("senderColors", &QVDialogUI::senderColors)
        .Field("typingSound", &QVDialogUI::typingSound)
        .Event("onTypeEnd", &QVDialogUI::onTypeEnd);
}

void QVDialogUI::HandleNewStoryStart() {
    // With no last sender, the first message of the new dialogue takes the default spacing whoever
    // sends it.
    _cacheSender.clear();
    dialogTitle->SetTextContent("加载中");
    BlinkTo(1, 0);
}

void QVDialogUI::Hide() {
    exitPrompt->SetActive(false);
    dialogLayout->RemoveAllChildren();
    BlinkTo(0, kAfterglow);
}

void QVDialogUI::AddNewMessage(std::string_view sender, std::string_view content) {
    const Ref<Text> line = _textPool.Take();
    line->SetText(fmt::format("{}<indent=25%>{}", sender, content));
    const auto tint = std::ranges::find(senderColors, sender, &SenderColor::sender);
    // Pooled lines may still carry an earlier sender's colour, so it is set in either case.
    line->rendererColor = tint == senderColors.end() ? kWhite : tint->color;

    const auto release = [this](Rect& child) { _textPool.Release(child.Get<Text>()); };
    // The layout's shorter overload leaves out the space above its first child; the other always
    // adds senderSpace.
    if (_cacheSender.empty() || _cacheSender == sender) {
        dialogLayout->AppendChild(line->GetRect(), true, release);
    } else {
        dialogLayout->AppendChild(line->GetRect(), senderSpace, true, release);
    }
    // Set before the routine starts, so that a line below the view cannot take the moment before
    // Update starts the scroll for a scroll that has ended.
    _dialogAddedAfterScroll = true;
    _cacheSender = sender;

    StartRoutine(Type(line, dialogLayout->ContentHeight()));
    Audio::Get().Play(this, typingSound);
}

void QVDialogUI::Start() {
    _textPool = {lineTemplate, poolParent};
    Get<CanvasGroup>()->alpha = 0;
}

void QVDialogUI::Update() {
    // Several messages added before one update share a single scroll to the bottom.
    if (std::exchange(_dialogAddedAfterScroll, false)) dialogLayout->MoveToBottom(kScrollTime);
}

Routine QVDialogUI::Type(Ref<Text> line, float bottom) {
    // A line that arrives below the view waits for the scroll to bring it in, or its first characters would be typed
    // half cut off at the view's lower edge.
    const auto arrived = [this, bottom] {
        // The second half keeps the wait from lasting forever: once no scroll is due or running,
        // typing starts even if the line's bottom is still out of view.
        return dialogLayout->ShowsDownTo(bottom) || (!_dialogAddedAfterScroll && !dialogLayout->IsMoving());
    };
    line->maxVisibleCharacters = 0;
    co_await Until(arrived);

    const int length = line->CharacterCount();
    for (float typed = 0; static_cast<int>(typed) < length;) {
        // The fraction carries over between frames. At 20 characters a second and 60 frames a
        // second, a new character appears about every third frame.
        typed += typingSpeed * DeltaTime();
        line->maxVisibleCharacters = static_cast<int>(typed);
        co_await NextFrame();
    }
    line->maxVisibleCharacters = Text::kAllVisible;
    onTypeEnd.Raise();
    Audio::Get().StopAll(typingSound, kTypingSoundFade);
}

void QVDialogUI::BlinkTo(float alpha, float flickAlpha) const {
    // The alpha that remains is set at once, and the flicker gets the other one for its blinks: 0
    // when opening, kAfterglow when closing.
    Get<CanvasGroup>()->alpha = alpha;
    const Ref<UIFlicker> flicker = Get<UIFlicker>();
    flicker->canvasFlickAlpha = flickAlpha;
    flicker->Flick();
}

}  // namespace Quorvel
