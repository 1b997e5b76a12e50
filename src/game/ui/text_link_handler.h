#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// Opens the web address of a tapped link in a text.
class TextLinkHandler : public Widget, public ClickListener {
public:
    static void Describe(Schema<TextLinkHandler>& schema);

    Ref<Text> text;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Quorvel
