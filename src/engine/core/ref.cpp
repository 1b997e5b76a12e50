#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace engine {

Lifetime Lifetime::Begin() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_generations.size()));
        _generations.push_back(1);
    }
    Lifetime lifetime;
    lifetime._slot = _freeSlots.back();
    lifetime._generation = _generations[lifetime._slot];
    _freeSlots.pop_back();
    return lifetime;
}

void Lifetime::End() const {
    if (!IsAlive()) return;
    // A slot whose generations have run out is retired, or old handles would come back to life.
    if (++_generations[_slot] != 0) _freeSlots.push_back(_slot);
}

void ThrowEmptyReference(std::string_view typeName) {
    throw Error("the {} is not set, or has been destroyed", typeName);
}

}  // namespace engine
