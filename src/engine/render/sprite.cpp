/*
 * Loads a sprite from an SVG file, reading only its size and border from the root element and
 * keeping the whole source as text. Anything malformed throws, and the error is given the file's
 * path on its way out.
 */
#include "engine/render/sprite.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"

namespace engine {

namespace {

/// The numbers in an attribute of the root element; none when it is missing.
std::vector<float> NumbersOf(std::string_view source, std::string_view attribute) {
    const std::size_t root = source.find("<svg");
    if (root == std::string_view::npos) return {};
    // Cutting at the first `>` keeps attributes of inner elements from being taken for the root's.
    const std::string_view element = source.substr(root, source.find('>', root) - root);

    // The leading space stops `width` from matching the end of a longer name such as
    // `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = element.find(opening);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = element.substr(start + opening.size());

    std::vector<float> numbers;
    for (const std::string_view word : Split(rest.substr(0, rest.find('"')), ' ')) {
        const std::optional<float> number = ParseFloat(word);
        if (!number || *number < 0) throw Error("{} is not made of plain numbers", attribute);
        numbers.push_back(*number);
    }
    return numbers;
}

Sprite Parse(std::string source) {
    const auto width = NumbersOf(source, "width");
    const auto height = NumbersOf(source, "height");
    if (width.size() != 1 || height.size() != 1 || width[0] * height[0] == 0) {
        throw Error("expected an svg element with a width and a height");
    }

    auto border = NumbersOf(source, "data-border");
    // One number serves all four sides, and none means 0: "8" becomes 8, 8, 8, 8, which needs a
    // picture at least 16 wide and 16 high.
    if (border.size() <= 1) border.resize(4, border.empty() ? 0 : float{border[0]});
    if (border.size() != 4 || border[0] + border[2] > width[0] || border[1] + border[3] > height[0]) {
        throw Error("expected a data-border of one or four numbers that fits the picture");
    }
    return {{width[0], height[0]}, {border[0], border[1], border[2], border[3]}, std::move(source)};
}

}  // namespace

Sprite Sprite::Load(std::string_view key) {
    const std::string path = fmt::format("art/{}.svg", key);
    std::string source = Content::Get().ReadText(path);
    try {
        return Parse(std::move(source));
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

}  // namespace engine
