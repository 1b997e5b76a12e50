/*
 * Looks up the link under a click and opens it in the system only if it passes as a web address.
 */
#include "game/ui/text_link_handler.h"

#include "engine/core/application.h"

namespace Quorvel {

void TextLinkHandler::Describe(Schema<TextLinkHandler>& schema) {
    schema.Extends<Widget>().Field("text", &TextLinkHandler::text);
}

void TextLinkHandler::OnPointerClick(const PointerEvent& event) {
    const std::string link = text->LinkAt(event.position);
    if (IsWebAddress(link)) Application::Get().OpenUrl(link);
}

}  // namespace Quorvel
