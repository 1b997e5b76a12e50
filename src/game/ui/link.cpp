#include "game/ui/link.h"

#include "engine/assets/content.h"
#include "engine/core/application.h"

namespace Quorvel {

void Link::Open() const {
    if (IsWebAddress(address)) return Application::Get().OpenUrl(address);
    Application::Get().OpenPage(Content::Get().Locate(address));
}

void Read(const Node& node, Link& value, const ReadContext&) {
    value.address = node.Text();
    if (!IsWebAddress(value.address) && !Content::Get().Has(value.address)) {
        throw Error("\"{}\" is neither an https address nor one of the game's pages", value.address);
    }
}

}  // namespace Quorvel
