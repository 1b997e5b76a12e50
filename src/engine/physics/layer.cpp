/*
 * Reads a layer mask from scene data, treating a single name as a list of one and replacing
 * whatever the mask held.
 */
#include "engine/physics/layer.h"

namespace engine {

void Read(const Node& node, LayerMask& mask, const ReadContext&) {
    mask = {};
    for (const Node& name : node.IsText() ? std::span(&node, 1) : node.Items()) mask.Add(ReadAs<PhysicsLayer>(name));
}

}  // namespace engine
