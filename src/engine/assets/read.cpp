/*
 * Converts content nodes into plain values, vectors, rotations, colours and gradients. The
 * overloads build on one another through ReadAs, and the shape of the node decides which notation
 * is meant. Whatever does not fit throws through the node, so the message carries its file and
 * line.
 */
#include "engine/assets/read.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// A single number fills every axis, so "2" gives a Vec3 of (2, 2, 2). A list shorter than the
// vector, but with at least `fewest` numbers, sets only the first axes: [3, 4] keeps the z that
// the Vec3 had.
template <class Vector>
void ReadVector(const Node& node, Vector& value, std::size_t fewest) {
    if (node.IsText()) {
        value = Vector(ReadAs<float>(node));
        return;
    }
    const auto items = node.Items();
    constexpr std::size_t kAxes = Vector::length();
    if (items.size() < fewest || items.size() > kAxes) node.Fail("expected {} numbers", kAxes);
    for (int axis = 0; axis < std::ssize(items); ++axis) value[axis] = ReadAs<float>(items[axis]);
}

}  // namespace

void Read(const Node& node, bool& value, const ReadContext&) {
    constexpr std::string_view kNames[] = {"false", "true"};
    // The index of the name is the value, so "false" must stay first. Other spellings, such as
    // "yes", are refused.
    value = ReadChoice(node, kNames) == 1;
}

void Read(const Node& node, int& value, const ReadContext&) {
    const auto number = ParseInt(node.Text());
    if (!number) node.Fail("expected a whole number, not \"{}\"", node.Text());
    value = *number;
}

void Read(const Node& node, float& value, const ReadContext&) {
    const auto number = ParseFloat(node.Text());
    if (!number) node.Fail("expected a number, not \"{}\"", node.Text());
    value = *number;
}

void Read(const Node& node, std::string& value, const ReadContext&) {
    value = node.Text();
}

void Read(const Node& node, Vec2& value, const ReadContext&) {
    ReadVector(node, value, 2);
}

void Read(const Node& node, Vec3& value, const ReadContext&) {
    ReadVector(node, value, 2);
}

void Read(const Node& node, Vec4& value, const ReadContext&) {
    ReadVector(node, value, 4);
}

void Read(const Node& node, Quat& value, const ReadContext&) {
    Vec3 degrees;
    if (node.IsText()) {
        degrees.z = ReadAs<float>(node);
    } else {
        ReadVector(node, degrees, 3);
    }
    value = FromEuler(degrees);
}

void Read(const Node& node, Color& value, const ReadContext&) {
    if (node.IsList()) {
        const auto items = node.Items();
        if (items.size() != 2) node.Fail("expected a colour or [colour, alpha]");
        // The first item is read as a colour in its own right, so it may be a palette name as well
        // as a hex text.
        value = ReadAs<Color>(items[0]).WithAlpha(ReadAs<float>(items[1]));
        return;
    }

    // A text with "#" never touches the palette. The lookup happens once, so a palette entry must
    // itself be a hex text and cannot name another entry.
    const Node* named =
        node.Text().starts_with('#') ? nullptr : Content::Get().Document("data/Palette").Find(node.Text());
    const auto color = Color::FromHex((named ? *named : node).Text());
    if (!color) node.Fail("expected \"#RRGGBB\" or a colour of the palette, not \"{}\"", node.Text());
    value = *color;
}

void Read(const Node& node, Gradient& value, const ReadContext& context) {
    // Clears what the gradient held, so that a half left out of the map gets its default and not
    // an earlier value.
    value = {};
    // The test is for a map and not for a text, because one colour may also be a list of colour
    // and alpha.
    if (!node.IsMap()) {
        value.colors = Keyframes<Color>::Constant(ReadAs<Color>(node));
        return;
    }
    for (const Node& entry : node.Entries()) {
        if (entry.Key() == "colors") {
            Read(entry, value.colors, context);
        } else if (entry.Key() == "alphas") {
            Read(entry, value.alphas, context);
        } else {
            entry.Fail("expected \"colors\" or \"alphas\"");
        }
    }
}

int ReadChoice(const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.Text());
    // An empty name in the table holds its index but cannot be chosen, not even by an empty text.
    // Callers cast the index to their enum, so the order of the names matters.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());

    std::string choices;
    for (const std::string_view name : names) {
        if (!name.empty()) choices += fmt::format("{}, ", name);
    }
    // Each choice brings its own comma, which gives: expected one of false, true, not "yes".
    node.Fail("expected one of {}not \"{}\"", choices, node.Text());
}

}  // namespace engine
