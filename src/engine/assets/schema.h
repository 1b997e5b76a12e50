#pragma once

#include <cstddef>
#include <cstring>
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

/// How to handle a value whose type has been erased.
struct ValueType {
    /// A new value, read from content. The type must have a `read`.
    std::shared_ptr<void> Make(const Node& node, const ReadContext& context) const;

    const std::type_info* id;
    void* (*create)();
    void (*destroy)(void* value);
    void (*read)(const Node&, void* value, const ReadContext&);  ///< Null when only an event can supply the value.
    void (*assign)(void* value, const void* source);             ///< Null for lists, records and events.
};

/// A pointer to a member, with its type erased. Only the function that was stored beside it may get it back.
class MemberPointer {
public:
    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _bytes);
        std::memcpy(_bytes, &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, _bytes, sizeof pointer);
        return pointer;
    }

private:
    std::byte _bytes[2 * sizeof(void*)]{};
};

/// What content files may say about one type, with the type itself erased: `self` is the address of an instance.
/// Hundreds of types describe themselves, so all that need not be a template is here, and is compiled once.
struct TypeInfo {
    struct Field {
        enum class Kind { Optional, Required, Event };

        std::string_view name;
        Kind kind;
        std::function<void(void* self, const Node&, const ReadContext&)> read;
    };

    struct Operation {
        std::string_view name;
        std::vector<const ValueType*> parameters;
        std::function<void(void* self, const void* const* arguments)> call;
    };

    using Accessor = void* (*)(void* self, MemberPointer);
    using Invoker = void (*)(void* self, MemberPointer, const void* const* arguments);

    TypeInfo(std::string_view typeName, void (*describe)(TypeInfo&));
    TypeInfo(const TypeInfo&);
    ~TypeInfo();

    /// Sets the fields of an instance. A field that several layers give is taken from the last of them, except that
    /// an event gets the listeners of all.
    void ReadFields(std::span<const Node* const> layers, void* self, const ReadContext& context) const;

    void AddMember(std::string_view field, Field::Kind kind, const ValueType& type, Accessor access,
                   MemberPointer member);
    void AddSetter(std::string_view field, Field::Kind kind, const ValueType& type, Invoker invoke,
                   MemberPointer setter);
    void AddOperation(std::string_view operation, std::initializer_list<const ValueType*> parameters, Invoker invoke,
                      MemberPointer method);
    void AddSibling(std::string_view typeName);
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
    static const TypeInfo info(TypeName<T>(), []([[maybe_unused]] TypeInfo& described) {
        if constexpr (Described<T>) {
            Schema<T> schema(described);
            T::Describe(schema);
        }
    });
    return info;
}

/// A record: a plain struct with a `Describe`, written as a map of its fields.
template <Described T>
void Read(const Node& node, T& record, const ReadContext& context) {
    const Node* const layers[] = {&node};
    InfoOf<T>().ReadFields(layers, &record, context);
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{.id = &typeid(T)};
    if constexpr (Readable<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { delete static_cast<T*>(value); };
        type.read = [](const Node& node, void* value, const ReadContext& context) {
            Read(node, *static_cast<T*>(value), context);
        };
    }
    if constexpr (std::is_trivially_destructible_v<T> || std::is_same_v<T, std::string>) {
        type.assign = [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); };
    }
    return type;
}

template <class T>
inline constexpr ValueType kValueType = MakeValueType<T>();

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
        return AddOperation<Stored<Parameters>...>(name, method);
    }

    template <class Result, class Class, class... Parameters>
    Schema& Operation(std::string_view name, Result (Class::*method)(Parameters...) const) {
        return AddOperation<Stored<Parameters>...>(name, method);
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
        _info.AddSibling(TypeName<Sibling>());
        return *this;
    }

    /// The component wakes after all the others that wake with it.
    Schema& WakesLate() {
        _info.wakesLate = true;
        return *this;
    }

private:
    using Kind = TypeInfo::Field::Kind;

    /// What holds the argument for a parameter.
    template <class Parameter>
    using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<Parameter>, std::string_view>, std::string,
                                      std::remove_cvref_t<Parameter>>;

    template <class Value, class Class>
    Schema& AddField(std::string_view name, Value Class::*member, Kind kind) {
        static_assert(Readable<Value>, "a field's type needs an overload of Read");
        _info.AddMember(name, kind, kValueType<Value>, &Access<decltype(member)>, MemberPointer(member));
        return *this;
    }

    template <class Parameter, class Class>
    Schema& AddField(std::string_view name, void (Class::*setter)(Parameter), Kind kind) {
        using Value = Stored<Parameter>;
        static_assert(Readable<Value>, "a field's type needs an overload of Read");
        _info.AddSetter(name, kind, kValueType<Value>, &Invoke<decltype(setter), Value>, MemberPointer(setter));
        return *this;
    }

    template <class... Values, class Method>
    Schema& AddOperation(std::string_view name, Method method) {
        _info.AddOperation(name, {&kValueType<Values>...}, &Invoke<Method, Values...>, MemberPointer(method));
        return *this;
    }

    template <class Member>
    static void* Access(void* self, MemberPointer member) {
        return &(static_cast<T*>(self)->*member.As<Member>());
    }

    template <class Method, class... Values>
    static void Invoke(void* self, MemberPointer method, const void* const* arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (static_cast<T*>(self)->*method.As<Method>())(*static_cast<const Values*>(arguments[I])...);
        }
        (std::index_sequence_for<Values...>());
    }

    TypeInfo& _info;
};

}  // namespace engine
