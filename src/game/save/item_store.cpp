/*
 * Queues parcels by path and asset. Taking one only ties it to its opener's lifetime; it leaves
 * the queue on release, so Serialize still writes the paths of parcels that are being opened.
 */
#include "game/save/item_store.h"

namespace Quorvel {
namespace {

/// The unopened parcels, as they are saved.
struct ItemStoreData {
    void Fields(Archive& archive) { archive.Field("expressPathArray", expressPathArray); }

    std::vector<std::string> expressPathArray;
};

}  // namespace

void ItemStore::EnqueueExpress(std::string_view path) {
    // Loaded before the push, so a path that fails leaves the queue unchanged.
    const auto data = Assets::Get().Load<ExpressItemData>(ExpressItemData::KeyOf(path));
    _expressQueue.push_back({std::string(path), data});
}

int ItemStore::ExpressCount() const {
    return static_cast<int>(std::ranges::count_if(_expressQueue, &Parcel::IsWaiting));
}

Asset<ExpressItemData> ItemStore::TryDequeueExpress(const Tracked* opener) {
    const auto parcel = std::ranges::find_if(_expressQueue, &Parcel::IsWaiting);
    if (parcel == _expressQueue.end()) return {};
    // While the opener lives, the search passes this entry over. With two parcels and the first
    // being opened, the second is taken next.
    parcel->opener = opener->GetLifetime();
    return parcel->data;
}

void ItemStore::ReleaseExpressData(Asset<ExpressItemData> data) {
    const auto parcel = std::ranges::find(_expressQueue, data, &Parcel::data);
    if (parcel != _expressQueue.end()) _expressQueue.erase(parcel);
}

void ItemStore::Load(const std::optional<Bytes>& data) {
    const auto saved = DecodeOrNew<ItemStoreData>(data);
    _expressQueue.clear();
    for (const std::string& path : saved.expressPathArray) {
        // Checked first, because EnqueueExpress throws for a missing parcel and would make the
        // whole load fail.
        if (Assets::HasData(ExpressItemData::KeyOf(path))) {
            EnqueueExpress(path);
        } else {
            LogWarning("the saved parcel \"{}\" no longer exists", path);
        }
    }
}

Bytes ItemStore::Serialize() {
    ItemStoreData saved;
    for (const Parcel& parcel : _expressQueue) saved.expressPathArray.push_back(parcel.path);
    return Encode(saved);
}

}  // namespace Quorvel
