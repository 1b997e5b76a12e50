#pragma once

#include "ink/state.h"

namespace ink {

/// The rules of scope. A name means a global, else a list item, else a temporary of the running frame, and a variable
/// that holds a reference stands for the one referred to.
class Variables {
public:
    Variables(const Program& program, State& state) : _program(program), _state(state) {}

    /// Null when there is no such variable yet.
    const Datum* Read(NameId name) const;
    /// What to pass for a `ref` parameter.
    Reference ReferTo(NameId name) const;

    void DeclareGlobal(NameId name, Datum value);
    void DeclareTemporary(NameId name, Datum value);
    /// Throws when there is no such variable.
    void Assign(NameId name, Datum value);

private:
    const Datum* Find(Reference variable) const;
    Datum* FindTemporary(Reference variable) const;
    /// Follows references until `variable` holds a value, which is returned, or does not exist.
    const Datum* Follow(Reference& variable) const;
    void Overwrite(Datum& variable, Datum value) const;

    const Program& _program;
    State& _state;
};

}  // namespace ink
