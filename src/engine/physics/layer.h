#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/assets/read.h"

namespace engine {

/// What a collider counts as for rays. It has no say in what collides with what.
enum class PhysicsLayer { Default, Obstacle, Clickable };

/// The layers that a ray can hit, written as one name or a list of them.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<PhysicsLayer> layers) {
        for (const PhysicsLayer layer : layers) Add(layer);
    }

    void Add(PhysicsLayer layer) { _bits |= Bit(layer); }
    bool Has(PhysicsLayer layer) const { return (_bits & Bit(layer)) != 0; }

private:
    static std::uint32_t Bit(PhysicsLayer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t _bits = 0;
};

void Read(const Node& node, LayerMask& mask, const ReadContext& context);

}  // namespace engine
