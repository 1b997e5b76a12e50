/*
 * Opens a GameAlert when the button is clicked, filled from the component's fields, with one
 * answer or two depending on the type. Each answer is wrapped in a callback that raises the
 * matching event.
 */
#include "game/ui/alert_button.h"

#include "engine/ui/selectable.h"
#include "game/ui/game_alert.h"

namespace Quorvel {
namespace {

/// The dialog may outlive the button's scene.
GameAlert::Callback Raising(Ref<AlertButton> button, Event<> AlertButton::*event) {
    // The event is held as a member pointer, so the button is touched only when the answer comes.
    // InvokeEvents is read then too, not at the click.
    return [button, event] {
        if (button && button->InvokeEvents) ((*button).*event).Raise();
        return true;
    };
}

}  // namespace

void AlertButton::Describe(Schema<AlertButton>& schema) {
    schema.Needs<Button>()
        .Field("type", &AlertButton::type)
        .Field("title", &AlertButton::title)
        .Field("content", &AlertButton::content)
        .Field("confirmText", &AlertButton::confirmText)
        .Field("cancelText", &AlertButton::cancelText)
        .Field("InvokeEvents", &AlertButton::InvokeEvents)
        .Event("onConfirm", &AlertButton::onConfirm)
        .Event("onCancel", &AlertButton::onCancel);
}

void AlertButton::Start() {
    Get<Button>()->onClick.Add(this, &AlertButton::HandleButtonClick);
}

void AlertButton::HandleButtonClick() {
    const GameAlert::Callback confirm = Raising(this, &AlertButton::onConfirm);
    if (type == Type::Confirm) {
        GameAlert::Confirm(title, content, confirmText, cancelText, confirm, Raising(this, &AlertButton::onCancel));
    } else {
        // This form has a single answer, so cancelText and onCancel play no part in it.
        GameAlert::Alert(title, content, confirmText, confirm);
    }
}

}  // namespace Quorvel
