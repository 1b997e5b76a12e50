/*
 * Looks up a text in a string table of the content and fills in its variables. The object holds
 * only a view of the text, which belongs to the document that Content keeps, so it must not be
 * used after that Content is gone.
 */
#include "engine/assets/localized_string.h"

#include <fmt/args.h>

#include "engine/assets/content.h"

namespace engine {

LocalizedString::LocalizedString(std::string_view table, std::string_view entry) {
    const Node* text = Content::Get().Document(fmt::format("strings/{}", table)).Find(entry);
    if (!text) throw Error("the string table {} has no entry \"{}\"", table, entry);
    _text = text->Text();
}

bool LocalizedString::LacksVariable(const Variables& variables) const {
    // Going on two characters after each brace skips an escaped "{{" as a whole. For "{count:>3}"
    // the name ends at the colon, giving "count".
    for (std::size_t open = _text.find('{'); open != _text.npos; open = _text.find('{', open + 2)) {
        const std::string_view rest = _text.substr(open + 1);
        const std::string name(rest.substr(0, rest.find_first_of(":}")));
        if (!rest.starts_with('{') && !variables.contains(name)) return true;
    }
    return false;
}

std::string LocalizedString::ResolveNamed(const Variables& variables) const {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const auto& [name, value] : variables) arguments.push_back(fmt::arg(name.c_str(), value));
    return FormatPacked(_text, arguments);
}

void Read(const Node& node, LocalizedString& value, const ReadContext&) {
    const std::string_view path = node.Text();
    const std::size_t slash = path.find('/');
    if (slash == path.npos) node.Fail("expected Table/Entry, not \"{}\"", path);
    // Only the first slash divides, so "Quest/a/b" is the entry "a/b" of the table Quest.
    value = node.Blame([&] { return LocalizedString(path.substr(0, slash), path.substr(slash + 1)); });
}

}  // namespace engine
