#include "game/level/qv_stardust_manager.h"

namespace Quorvel {

void QVStardustManager::Describe(Schema<QVStardustManager>& schema) {
    schema.Field("maxPoints", &QVStardustManager::maxPoints)
        .Operation("Add", &QVStardustManager::Add)
        .Operation("HandleCollect", &QVStardustManager::HandleCollect);
}

void QVStardustManager::Add(int amount) {
    _points = std::min(_points + amount, maxPoints);
    _totalPoints += amount;
}

bool QVStardustManager::TryConsume(int count) {
    if (count > _points) return false;
    _points -= count;
    return true;
}

}  // namespace Quorvel
