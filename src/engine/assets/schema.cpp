#include "engine/assets/schema.h"

#include <algorithm>

namespace engine {
namespace {

bool AnyGives(std::span<const Node* const> layers, std::string_view field) {
    return std::ranges::any_of(layers, [field](const Node* layer) { return layer->Find(field) != nullptr; });
}

}  // namespace

void TypeInfo::ReadFields(std::span<const Node* const> layers, void* self, const ReadContext& context) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const Node& entry : layers[i]->Entries()) {
            const auto field = std::ranges::find(fields, entry.Key(), &Field::name);
            if (field == fields.end()) {
                std::string known;
                for (const Field& each : fields) known += fmt::format(" {}", each.name);
                entry.Fail("{} has no field \"{}\"; it has:{}", name, entry.Key(), known);
            }
            const bool overridden = field->kind != Field::Kind::Event && AnyGives(layers.subspan(i + 1), field->name);
            if (!overridden) entry.Blame([&] { field->read(self, entry, context); });
        }
    }

    for (const Field& field : fields) {
        if (field.kind != Field::Kind::Required || AnyGives(layers, field.name)) continue;
        if (layers.empty()) throw Error("expected a {} with \"{}\"", name, field.name);
        layers.back()->Fail("{} needs \"{}\"", name, field.name);
    }
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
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
