/*
 * Reads content nodes into type-erased objects through tables of named fields and operations. The
 * describing function fills a table while its TypeInfo is constructed; ReadFields then matches
 * each entry's key to a field and calls the function stored there. Those functions pair a member
 * pointer with the accessor or invoker that knows its real type.
 */
#include "engine/assets/schema.h"

#include <algorithm>

namespace engine {
namespace {

bool AnyGives(std::span<const Node* const> layers, std::string_view field) {
    return std::ranges::any_of(layers, [field](const Node* layer) { return layer->Find(field) != nullptr; });
}

}  // namespace

std::shared_ptr<void> ValueType::Make(const Node& node, const ReadContext& context) const {
    // The pointer carries `destroy`, so the value is freed as its real type, also when `read`
    // throws.
    std::shared_ptr<void> value(create(), destroy);
    read(node, value.get(), context);
    return value;
}

TypeInfo::TypeInfo(std::string_view typeName, void (*describe)(TypeInfo&)) : name(typeName) {
    describe(*this);
}

TypeInfo::TypeInfo(const TypeInfo&) = default;
TypeInfo::~TypeInfo() = default;

void TypeInfo::ReadFields(std::span<const Node* const> layers, void* self, const ReadContext& context) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const Node& entry : layers[i]->Entries()) {
            const auto field = std::ranges::find(fields, entry.Key(), &Field::name);
            if (field == fields.end()) {
                std::string known;
                for (const Field& each : fields) known += fmt::format(" {}", each.name);
                entry.Fail("{} has no field \"{}\"; it has:{}", name, entry.Key(), known);
            }
            // Only later layers count. When three layers give the same field, the first two are
            // skipped; for the third, subspan(3) is empty and the field is read. Events are
            // exempt, so every layer's entry is read, in layer order.
            const bool overridden = field->kind != Field::Kind::Event && AnyGives(layers.subspan(i + 1), field->name);
            if (!overridden) entry.Blame([&] { field->read(self, entry, context); });
        }
    }

    // A required field may come from any layer, so this is judged over all of them. Without layers
    // there is no node to blame.
    for (const Field& field : fields) {
        if (field.kind != Field::Kind::Required || AnyGives(layers, field.name)) continue;
        if (layers.empty()) throw Error("expected a {} with \"{}\"", name, field.name);
        layers.back()->Fail("{} needs \"{}\"", name, field.name);
    }
}

void TypeInfo::AddMember(std::string_view field, Field::Kind kind, const ValueType& type, Accessor access,
                         MemberPointer member) {
    const auto read = [&type, access, member](void* self, const Node& node, const ReadContext& context) {
        type.read(node, access(self, member), context);
    };
    const auto assign = [&type, access, member](void* self, const void* const* arguments) {
        type.assign(access(self, member), arguments[0]);
    };
    fields.push_back({field, kind, read});
    if (type.assign) operations.push_back({field, {&type}, assign});
}

void TypeInfo::AddSetter(std::string_view field, Field::Kind kind, const ValueType& type, Invoker invoke,
                         MemberPointer setter) {
    const auto read = [&type, invoke, setter](void* self, const Node& node, const ReadContext& context) {
        // A setter offers no storage to read into, so the value is built apart and lives until the
        // call returns. The address of the one pointer serves as an argument array of length one.
        const std::shared_ptr<void> value = type.Make(node, context);
        const void* const argument = value.get();
        invoke(self, setter, &argument);
    };
    fields.push_back({field, kind, read});
    AddOperation(field, {&type}, invoke, setter);
}

void TypeInfo::AddOperation(std::string_view operation, std::initializer_list<const ValueType*> parameters,
                            Invoker invoke, MemberPointer method) {
    const auto call = [invoke, method](void* self, const void* const* arguments) { invoke(self, method, arguments); };
    operations.push_back({operation, parameters, call});
}

void TypeInfo::AddSibling(std::string_view typeName) {
    siblings.push_back(typeName);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
        // The closure refers to the base's own entry, so the base's table must outlive this one
        // and its vectors must not change. `toBase` is needed because a base subobject may lie at
        // another address than the whole object.
        fields.push_back({field.name, field.kind, [&field, toBase](void* self, const Node& node, const auto& context) {
                              field.read(toBase(self), node, context);
                          }});
    }
    for (const Operation& operation : base.operations) {
        operations.push_back({operation.name, operation.parameters, [&operation, toBase](void* self, auto arguments) {
                                  operation.call(toBase(self), arguments);
                              }});
    }
    siblings.insert(siblings.end(), base.siblings.begin(), base.siblings.end());
    wakesLate = wakesLate || base.wakesLate;
}

}  // namespace engine
