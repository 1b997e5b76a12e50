#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// Has the player accept the privacy policy, and remembers it for good. A second refusal quits the game.
class PrivacyAlert : public Component {
public:
    static void Describe(Schema<PrivacyAlert>& schema);

    std::string alertTitle = "隐私政策";
    std::string alertContent;
    Event<> onConsent;  ///< When the player agrees, or at the start if they have before.

private:
    void Start() override;

    bool HandleUserConfirm();
    bool HandleUserCancel();

    int _userRefuseCount = 0;
};

}  // namespace Quorvel
