#include "ink/variables.h"

#include "ink/error.h"

namespace ink {

const Datum* Variables::Read(NameId name) const {
    Reference variable{name, Reference::kInScope};
    return Follow(variable);
}

Reference Variables::ReferTo(NameId name) const {
    CallStack& stack = _state.flow.Thread();
    const Datum* temporary = stack.FindTemporary(name, stack.Depth());
    if (!temporary) return {name, Reference::kGlobal};
    // Passing on the reference itself keeps the way to the variable short however deep the calls go.
    const Reference* passedOn = temporary->If<Reference>();
    return passedOn ? *passedOn : Reference{name, stack.Depth()};
}

void Variables::DeclareGlobal(NameId name, Datum value) {
    _state.globals.Edit(name) = std::move(value);
}

void Variables::DeclareTemporary(NameId name, Datum value) {
    CallStack& stack = _state.flow.Thread();
    Datum* existing = stack.FindTemporary(name, stack.Depth());
    if (!existing) return stack.AddTemporary(name, std::move(value));
    // A knot reached by a divert runs in its caller's frame, so a `ref` parameter that has the name of the caller's
    // variable is that variable already; pointing it at itself would lose the value.
    const Reference* reference = value.If<Reference>();
    if (reference && reference->name == name && reference->frame == stack.Depth()) return;
    Overwrite(*existing, std::move(value));
}

void Variables::Assign(NameId name, Datum value) {
    Reference variable{name, Reference::kInScope};
    Follow(variable);
    const bool isGlobal = variable.frame <= Reference::kGlobal && _state.globals[variable.name];
    Datum* target = isGlobal ? &*_state.globals.Edit(variable.name) : FindTemporary(variable);
    if (!target) throw Error("cannot assign to the undeclared variable \"" + _program.variableNames[name] + "\"");
    Overwrite(*target, std::move(value));
}

const Datum* Variables::Find(Reference variable) const {
    if (variable.frame <= Reference::kGlobal) {
        if (const auto& global = _state.globals[variable.name]) return &*global;
        if (const auto& item = _program.namedItems[variable.name]) return &*item;
    }
    return FindTemporary(variable);
}

Datum* Variables::FindTemporary(Reference variable) const {
    CallStack& stack = _state.flow.Thread();
    return stack.FindTemporary(variable.name, variable.frame == Reference::kInScope ? stack.Depth() : variable.frame);
}

const Datum* Variables::Follow(Reference& variable) const {
    constexpr int kMaxReferences = 16;
    for (int followed = 0; followed < kMaxReferences; ++followed) {
        const Datum* value = Find(variable);
        if (!value || !value->If<Reference>()) return value;
        variable = value->As<Reference>();
    }
    throw Error("the variable \"" + _program.variableNames[variable.name] + "\" refers to itself");
}

/// A list variable that is emptied still knows its declarations, for `LIST_ALL` and `LIST_INVERT`.
void Variables::Overwrite(Datum& variable, Datum value) const {
    const List* before = variable.If<List>();
    const List* after = value.If<List>();
    if (before && after && after->Empty()) {
        std::vector<ListId> origins = _program.lists.Origins(*before);
        if (!origins.empty()) value = List{.origins = std::move(origins)};
    }
    variable = std::move(value);
}

}  // namespace ink
