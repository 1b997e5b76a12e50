#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/director/authoring_data.h"
#include "game/save/data_store.h"

namespace Quorvel {

/// The parcels on their way to the desk. One stays in the save until its opening is complete, so that quitting or
/// leaving halfway does not lose it.
class ItemStore : public DataStore {
public:
    static inline Ref<ItemStore> Instance;

    /// Throws when there is no such parcel.
    void EnqueueExpress(std::string_view path);

    /// How many parcels are waiting to be taken.
    int ExpressCount() const;

    /// Takes the oldest waiting parcel, if there is one. It waits again if `opener` is destroyed before its release.
    Asset<ExpressItemData> TryDequeueExpress(const Tracked* opener);

    /// The parcel has been opened, and is gone for good.
    void ReleaseExpressData(Asset<ExpressItemData> data);

    void Load(const std::optional<Bytes>& data) override;
    Bytes Serialize() override;

private:
    struct Parcel {
        bool IsWaiting() const { return !opener.IsAlive(); }

        std::string path;
        Asset<ExpressItemData> data;
        Lifetime opener;
    };

    void Awake() override { Instance = this; }

    std::vector<Parcel> _expressQueue;  ///< Oldest first.
};

}  // namespace Quorvel
