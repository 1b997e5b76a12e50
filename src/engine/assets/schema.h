#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/read.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

/// What content files may say about one type, with the type itself erased: `self` is the address of an instance.
struct TypeInfo {
    struct Field {
        enum class Kind { Optional, Required, Event };

        std::string_view name;
        Kind kind;
        std::function<void(void* self, const Node&, const ReadContext&)> read;
    };

    struct Parameter {
        const std::type_info* type;
        /// Makes an argument out of a fixed value. Null for a type that only an event can supply.
        std::shared_ptr<void> (*read)(const Node&, const ReadContext&);
    };

    struct Operation {
        std::string_view name;
        std::vector<Parameter> parameters;
        std::function<void(void* self, const void* const* arguments)> call;
    };

    /// Sets the fields of an instance. A field that several layers give is taken from the last of them, except that
    /// an event gets the listeners of all.
    void ReadFields(std::span<const Node* const> layers, void* self, const ReadContext& context) const;

    void Inherit(const TypeInfo& base, void* (*toBase)(void*));

    std::string_view name;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<std::string_view> siblings;
    bool wakesLate = false;
};

template <class T>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
concept Readable = requires(const Node& node, T& value, const ReadContext& context) {
    Read(node, value, context);
};

/// Whether content must give a field of this type, unless the field is declared `Optional`.
template <class T>
inline constexpr bool kRequiredField = false;
template <class T>
inline constexpr bool kRequiredField<Ref<T>> = true;

template <class T>
const TypeInfo& InfoOf() {
    static const TypeInfo info = [] {
        TypeInfo described{.name = TypeName<T>()};
        if constexpr (Described<T>) {
            Schema<T> schema(described);
            T::Describe(schema);
        }
        return described;
    }();
    return info;
}

/// A record: a plain struct with a `Describe`, written as a map of its fields.
template <Described T>
void Read(const Node& node, T& record, const ReadContext& context) {
    const Node* const layers[] = {&node};
    InfoOf<T>().ReadFields(layers, &record, context);
}

/// Picks one of several member functions of a name: `Overload<float>(&ScreenFlash::Flash)`.
template <class... Parameters>
inline constexpr auto Overload =
    []<class Result, class Class>(Result (Class::*method)(Parameters...)) { return method; };

/// The table by which a type offers its fields, events and operations to content files. A type fills it in
/// `static void Describe(Schema<T>&)`.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : _info(info) {}

    /// A data member, or a setter that stands for one. Setters are called before `Awake`. Content must give every
    /// `Ref`, and may give the rest. Events and animations can set a field as if it were an operation.
    template <class Member, class Class>
    Schema& Field(std::string_view name, Member Class::*member) {
        return AddField(name, member, kRequiredField<Member> ? Kind::Required : Kind::Optional);
    }

    /// A reference that content may leave out.
    template <class Member, class Class>
    Schema& Optional(std::string_view name, Member Class::*member) {
        return AddField(name, member, Kind::Optional);
    }

    /// A value that has no sensible default.
    template <class Member, class Class>
    Schema& Required(std::string_view name, Member Class::*member) {
        return AddField(name, member, Kind::Required);
    }

    template <class... Argument, class Class>
    Schema& Event(std::string_view name, engine::Event<Argument...> Class::*member) {
        return AddField(name, member, Kind::Event);
    }

    /// A member function that events may call. Of several with one name, the first that fits the arguments is used.
    template <class Result, class Class, class... Parameters>
    Schema& Operation(std::string_view name, Result (Class::*method)(Parameters...)) {
        return AddOperation<std::remove_cvref_t<Parameters>...>(name, method);
    }

    template <class Result, class Class, class... Parameters>
    Schema& Operation(std::string_view name, Result (Class::*method)(Parameters...) const) {
        return AddOperation<std::remove_cvref_t<Parameters>...>(name, method);
    }

    /// Takes over everything that a base class describes.
    template <class Base>
    Schema& Extends() {
        _info.Inherit(InfoOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        return *this;
    }

    /// A component that must be on the same object. Where content does not give one, it is added with its defaults.
    template <class Sibling>
    Schema& Needs() {
        _info.siblings.push_back(TypeName<Sibling>());
        return *this;
    }

    /// The component wakes after all the others that wake with it.
    Schema& WakesLate() {
        _info.wakesLate = true;
        return *this;
    }

private:
    using Kind = TypeInfo::Field::Kind;

    template <class Value, class Class>
    Schema& AddField(std::string_view name, Value Class::*member, Kind kind) {
        _info.fields.push_back({name, kind, [member](void* self, const Node& node, const ReadContext& context) {
                                    Read(node, static_cast<T*>(self)->*member, context);
                                }});
        if constexpr (std::is_trivially_destructible_v<Value> || std::is_same_v<Value, std::string>) {
            AddOperation<Value>(name, [member](T& self, const Value& value) { self.*member = value; });
        }
        return *this;
    }

    template <class Parameter, class Class>
    Schema& AddField(std::string_view name, void (Class::*setter)(Parameter), Kind kind) {
        _info.fields.push_back({name, kind, [setter](void* self, const Node& node, const ReadContext& context) {
                                    (static_cast<T*>(self)->*setter)(ReadAs<Stored<Parameter>>(node, context));
                                }});
        return AddOperation<std::remove_cvref_t<Parameter>>(name, setter);
    }

    /// What holds the argument for a parameter.
    template <class Parameter>
    using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<Parameter>, std::string_view>, std::string,
                                      std::remove_cvref_t<Parameter>>;

    template <class... Parameters, class Call>
    Schema& AddOperation(std::string_view name, Call call) {
        const auto unpack = [call]<std::size_t... I>(T & self, [[maybe_unused]] const void* const* arguments,
                                                     std::index_sequence<I...>) {
            std::invoke(call, self, *static_cast<const Stored<Parameters>*>(arguments[I])...);
        };
        _info.operations.push_back(
            {name, {ParameterOf<Stored<Parameters>>()...}, [unpack](void* self, const void* const* arguments) {
                 unpack(*static_cast<T*>(self), arguments, std::index_sequence_for<Parameters...>());
             }});
        return *this;
    }

    template <class Value>
    static TypeInfo::Parameter ParameterOf() {
        if constexpr (Readable<Value>) {
            return {&typeid(Value), [](const Node& node, const ReadContext& context) -> std::shared_ptr<void> {
                        return std::make_shared<Value>(ReadAs<Value>(node, context));
                    }};
        } else {
            return {&typeid(Value), nullptr};
        }
    }

    TypeInfo& _info;
};

}  // namespace engine
