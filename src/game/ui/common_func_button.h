#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Makes the button on its object open one of the screens that every menu can offer.
class CommonFuncButton : public Component {
public:
    enum class Type { Community, Settings, Achievement, Feedback, Logout };

    static void Describe(Schema<CommonFuncButton>& schema);

    Type type = Type::Community;

private:
    void Start() override;

    void HandleClick() const;
};

}  // namespace Quorvel
