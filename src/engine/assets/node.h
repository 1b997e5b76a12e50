#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace engine {

/// A fault in a content file. Its message begins with the file and the line.
class ContentError : public Error {
public:
    ContentError(std::string file, int line, std::string_view message)
        : Error("{}:{}: {}", file, line, message), _file(std::move(file)) {}

    /// The content file at fault, such as "scenes/LevelMoon.yaml".
    const std::string& File() const { return _file; }

private:
    std::string _file;
};

/// A value in a YAML content file. Asking it for the wrong shape throws a `ContentError` that says what was expected.
class Node {
public:
    static Node Parse(const std::string& yaml, const std::string& fileName);

    /// Left without a value, as is a file with nothing but comments in it.
    bool IsBlank() const { return _kind == Kind::Blank; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;

    /// The items of a list, or the values of a map in file order. A value that was left blank has none.
    std::span<const Node> Items() const;
    std::span<const Node> Entries() const;

    /// The key under which this value stands in its map.
    const std::string& Key() const { return _key; }
    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) const {
        Throw(fmt::format(message, std::forward<Args>(args)...));
    }

    /// Runs `step`, and reports an `Error` that it throws as a fault at this place.
    template <class Step>
    decltype(auto) Blame(Step&& step) const {
        try {
            return step();
        } catch (const ContentError&) {
            throw;
        } catch (const Error& error) {
            Throw(error.what());
        }
    }

private:
    class Parser;
    enum class Kind { Blank, Text, List, Map };

    [[noreturn]] void Throw(std::string_view message) const;

    Kind _kind = Kind::Blank;
    int _line = 1;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
    std::shared_ptr<const std::string> _file;
};

}  // namespace engine
