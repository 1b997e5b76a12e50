/*
 * Turns YAML text into a tree of nodes that no longer depends on the YAML library. Parse loads the
 * text and Parser copies it recursively, giving each node its line and a shared file name. The
 * accessors check the shape first and throw through Fail, so a fault names the place in the file
 * where the value stands.
 */
#include "engine/assets/node.h"

#include <algorithm>

#include <yaml-cpp/yaml.h>

namespace engine {

/// Copies the YAML library's tree into nodes, which remember their file and line.
class Node::Parser {
public:
    explicit Parser(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    Node Convert(const YAML::Node& source, const YAML::Mark& mark, int depth = 0) const {
        Node node;
        node._file = _file;
        node._line = std::max(mark.line, 0) + 1;
        // An alias can make a value contain itself.
        if (depth > kMaxDepth) node.Fail("values are nested too deeply");

        // A null value matches none of these branches and stays Blank.
        if (source.IsScalar()) {
            node._kind = Kind::Text;
            node._text = source.Scalar();
        } else if (source.IsSequence()) {
            node._kind = Kind::List;
            node._children.reserve(source.size());
            for (const YAML::Node& item : source) node._children.push_back(Convert(item, item.Mark(), depth + 1));
        } else if (source.IsMap()) {
            node._kind = Kind::Map;
            node._children.reserve(source.size());
            for (const auto& entry : source) {
                // A value takes the line of its key, so a fault in a list that starts below its
                // key is reported at the key.
                Node value = Convert(entry.second, entry.first.Mark(), depth + 1);
                value._key = entry.first.Scalar();
                if (node.Find(value._key)) value.Fail("\"{}\" is given twice", value._key);
                node._children.push_back(std::move(value));
            }
        }
        return node;
    }

private:
    static constexpr int kMaxDepth = 64;

    std::shared_ptr<const std::string> _file;
};

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        const YAML::Node root = YAML::Load(yaml);
        return Parser(fileName).Convert(root, root.Mark());
    } catch (const YAML::Exception& error) {
        // Only the library's own errors are translated. A ContentError from Convert passes through
        // with the line it already has.
        throw ContentError(fileName, error.mark.line + 1, error.msg);
    }
}

const std::string& Node::Text() const {
    // A colour such as #FF8000 left without quotes reads as a comment, and so as a blank.
    if (_kind == Kind::Blank) Fail("expected a single value (a text that begins with # needs quotes)");
    if (!IsText()) Fail("expected a single value, not {}", IsList() ? "a list" : "names with values");
    return _text;
}

std::span<const Node> Node::Items() const {
    // A blank value passes as an empty list, so a key with nothing after it is allowed. Entries
    // does the same for maps.
    if (IsText() || IsMap()) Fail("expected a list");
    return _children;
}

std::span<const Node> Node::Entries() const {
    if (IsText() || IsList()) Fail("expected names with values");
    return _children;
}

// Null means that the key is absent, while a key left blank gives a node. The pointer leads into
// this node's children and lasts no longer than they do.
const Node* Node::Find(std::string_view key) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, key, &Node::_key);
    return found == entries.end() ? nullptr : &*found;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail("expected \"{}\" here", key);
    return *value;
}

void Node::Throw(std::string_view message) const {
    throw ContentError(*_file, _line, message);
}

}  // namespace engine
