#pragma once

#include <string>
#include <string_view>

namespace Quorvel {

/// The words of one of the game's own help pages, ready for the game's rich text, for when no browser can show
/// the page itself. The pages are plain: headings, paragraphs, lists, code and links. Links are left out, since
/// the game cannot follow them from a dialog.
struct ShippedPage {
    static ShippedPage Read(std::string_view html);

    std::string title;  ///< The page's first heading.
    std::string words;  ///< Everything after it.
};

}  // namespace Quorvel
