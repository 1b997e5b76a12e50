#include "game/ui/link.h"

#include "engine/assets/content.h"
#include "engine/core/application.h"
#include "engine/text/rich_text.h"
#include "game/ui/game_alert.h"
#include "game/ui/shipped_page.h"

namespace Quorvel {

void Link::Open() const {
    if (IsWebAddress(address)) {
        Application::Get().OpenUrl(address);
        return;
    }
    const std::filesystem::path file = Content::Get().Locate(address);
    if (Application::Get().OpenPage(file)) return;

    // Without a browser the page would be lost, so the game shows its words, and where it lies for later.
    const ShippedPage page = ShippedPage::Read(Content::Get().ReadText(address));
    GameAlert::Alert(
        page.title,
        fmt::format("<align=left>{}<br><br><alpha=#aa>这台设备上没有能打开网页的浏览器。本页的文件在：<br>{}",
                    page.words, Literal(file.generic_string())));
}

void Read(const Node& node, Link& value, const ReadContext&) {
    value.address = node.Text();
    if (!IsWebAddress(value.address) && !Content::Get().Has(value.address)) {
        throw Error("\"{}\" is neither an https address nor one of the game's pages", value.address);
    }
}

}  // namespace Quorvel
