#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// Makes its button open the alert, with a question that is written entirely in the scene file.
class AlertButton : public Component {
public:
    enum class Type { Alert, Confirm };

    static void Describe(Schema<AlertButton>& schema);

    void HandleButtonClick();

    Type type = Type::Alert;
    std::string title;
    std::string content;
    std::string confirmText;
    std::string cancelText;
    bool InvokeEvents = false;  ///< Whether the answers raise the two events.
    Event<> onConfirm;
    Event<> onCancel;

private:
    void Start() override;
};

}  // namespace Quorvel
