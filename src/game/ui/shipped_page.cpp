/*
 * Turns a simple HTML page into a title and a body of rich text in one pass. Read walks from tag
 * to tag and sends the text between them through Flowing into whichever string `into` points at:
 * none, then the title, then the words. Tags it does not know are dropped, but their text stays.
 */
#include "game/ui/shipped_page.h"

#include <array>
#include <utility>

#include "engine/text/rich_text.h"

namespace Quorvel {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntities = {
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}};

/// Text between tags as a browser would show it: a line break and the indentation around it are no gap between
/// Chinese sentences, and a run of spaces is one space.
std::string Flowing(std::string_view source) {
    std::string plain;
    for (size_t at = 0; at < source.size();) {
        if (source[at] == '&') {
            bool known = false;
            for (const auto& [entity, character] : kEntities) {
                if (source.substr(at).starts_with(entity)) {
                    plain += character;
                    // Moving past the whole entity keeps it from being decoded twice: "&amp;lt;"
                    // becomes "&lt;" and not "<". An unknown entity is copied as it stands.
                    at += entity.size();
                    known = true;
                    break;
                }
            }
            if (known) continue;
        }
        // The break leaves no space behind, so in the source a line must not end where a gap
        // between words is wanted.
        if (source[at] == '\n') {
            while (!plain.empty() && plain.back() == ' ') plain.pop_back();
            while (at < source.size() && (source[at] == '\n' || source[at] == ' ')) ++at;
            continue;
        }
        if (source[at] == ' ' && !plain.empty() && plain.back() == ' ') {
            ++at;
            continue;
        }
        plain += source[at++];
    }
    // Has to come after decoding, or a "<" made from "&lt;" could be read as a rich text tag.
    return engine::Literal(plain);
}

}  // namespace

ShippedPage ShippedPage::Read(std::string_view html) {
    ShippedPage page;
    std::string* into = nullptr;  // Nothing before the first heading is shown.
    int hiddenDepth = 0;          // Inside a link.
    for (size_t at = 0; at < html.size();) {
        if (html[at] != '<') {
            // Without another tag, find gives npos, the largest size, and min turns it into the
            // end of the page.
            const size_t end = std::min(html.find('<', at), html.size());
            if (into && hiddenDepth == 0) *into += Flowing(html.substr(at, end - at));
            at = end;
            continue;
        }
        const size_t close = html.find('>', at);
        // An unfinished tag ends the reading, and what was gathered so far is kept.
        if (close == std::string_view::npos) break;
        std::string_view tag = html.substr(at + 1, close - at - 1);
        at = close + 1;
        const bool ending = tag.starts_with('/');
        if (ending) tag.remove_prefix(1);
        tag = tag.substr(0, tag.find(' '));

        if (tag == "h1") {
            if (!ending && page.title.empty()) into = &page.title;
            // The end of the title opens the body. Later headings of this level find a title and
            // leave `into` alone, so their text joins the words.
            if (ending && into == &page.title) into = &page.words;
        } else if (!into || into == &page.title) {
            // Tags inside the title add no markup, and a link there keeps its text.
            continue;
        } else if (tag == "a") {
            hiddenDepth += ending ? -1 : 1;
        } else if (tag == "h2" || tag == "h3") {
            if (!ending && !page.words.empty()) page.words += "<br><br>";
            // The break after a heading also tells a following paragraph to add no gap: a heading
            // A with paragraphs B and C gives "<b>A</b><br>B<br><br>C".
            page.words += ending ? "</b><br>" : "<b>";
        } else if (tag == "p" && !ending && !page.words.empty() && !page.words.ends_with("<br>")) {
            page.words += "<br><br>";
        } else if (tag == "li" && !ending) {
            if (!page.words.ends_with("<br>")) page.words += "<br>";
            page.words += "· ";
        }
    }
    while (page.words.ends_with("<br>")) page.words.resize(page.words.size() - 4);
    return page;
}

}  // namespace Quorvel
