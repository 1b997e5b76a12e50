#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "ink/ids.h"
#include "ink/list.h"

namespace ink {

struct Program;

/// What a function gives when it returns nothing.
struct Void {};

/// A string. Compiled stories name a `LIST` by a string, so a literal that does knows which.
struct Text {
    std::string chars;
    ListId namedList = kNone;
};

/// A place in the story, held as a value.
struct DivertTarget {
    Address address;
};

/// An argument passed by `ref`: a variable, and the frame that it lives in.
struct Reference {
    /// Frames count from 1; these two stand for the globals, and for whichever variable has the name here and now.
    static constexpr std::int32_t kGlobal = 0;
    static constexpr std::int32_t kInScope = -1;

    NameId name;
    std::int32_t frame;
};

/// Any value that a story computes with. Strings and lists never change once made, so copies share them.
class Datum {
public:
    /// Binary operators convert both sides to the later of their two types.
    enum class Type { Void, Bool, Int, Float, List, Text, DivertTarget, Reference };

    Datum() = default;
    Datum(bool value) : _value(value) {}
    Datum(std::int32_t value) : _value(value) {}
    Datum(float value) : _value(value) {}
    Datum(List value) : _value(std::make_shared<const List>(std::move(value))) {}
    Datum(Text value) : _value(std::make_shared<const Text>(std::move(value))) {}
    Datum(DivertTarget value) : _value(value) {}
    Datum(Reference value) : _value(value) {}

    Type GetType() const { return static_cast<Type>(_value.index()); }
    std::string_view TypeName() const;

    /// Null when the value is of another type.
    template <class T>
    const T* If() const {
        if constexpr (std::is_same_v<T, List> || std::is_same_v<T, Text>) {
            const auto* shared = std::get_if<std::shared_ptr<const T>>(&_value);
            return shared ? shared->get() : nullptr;
        } else {
            return std::get_if<T>(&_value);
        }
    }

    /// Throws when the value is of another type.
    template <class T>
    const T& As() const {
        const T* value = If<T>();
        if (!value) RefuseAs(T{});
        return *value;
    }

    /// Whether the value passes as a condition.
    bool IsTrue() const;
    /// The value as the story prints it.
    std::string ToText(const Program& program) const;

private:
    [[noreturn]] void RefuseAs(const Datum& expected) const;

    std::variant<Void, bool, std::int32_t, float, std::shared_ptr<const List>, std::shared_ptr<const Text>,
                 DivertTarget, Reference>
        _value;
};

/// The nearest float. Throws when there is none, so that no story ever holds an infinity or a NaN.
float ToFiniteFloat(double value);

}  // namespace ink
