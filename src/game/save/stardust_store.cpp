/*
 * Carries the banked amount to and from its saved record.
 */
#include "game/save/stardust_store.h"

namespace Quorvel {
namespace {

/// The banked stardust, as it is saved.
struct StardustStoreData {
    void Fields(Archive& archive) { archive.Field("savedAmount", savedAmount); }

    int savedAmount = 0;
};

}  // namespace

void StardustStore::Describe(Schema<StardustStore>& schema) {
    schema.Field("maxSavedAmount", &StardustStore::maxSavedAmount);
}

void StardustStore::Load(const std::optional<Bytes>& data) {
    // Goes through SetAmount, so a saved number outside the range is clamped. Without data the
    // record's default of 0 is used.
    SetAmount(DecodeOrNew<StardustStoreData>(data).savedAmount);
}

Bytes StardustStore::Serialize() {
    return Encode(StardustStoreData{_savedAmount});
}

}  // namespace Quorvel
