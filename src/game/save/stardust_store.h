/*
 * Holds one amount that Load and AddMount change through SetAmount, which keeps it between 0 and
 * maxSavedAmount.
 */
#pragma once

#include "game/save/data_store.h"

namespace Quorvel {

/// The stardust that won levels have brought home.
class StardustStore : public DataStore {
public:
    static inline Ref<StardustStore> Instance;

    static void Describe(Schema<StardustStore>& schema);

    int SavedAmount() const { return _savedAmount; }
    void AddMount(int amount) { SetAmount(_savedAmount + amount); }

    void Load(const std::optional<Bytes>& data) override;
    Bytes Serialize() override;

    int maxSavedAmount = 9999;

private:
    void Awake() override { Instance = this; }

    // With the maximum at 9999, 9990 plus 50 is stored as 9999. std::clamp needs a maximum of at
    // least 0.
    void SetAmount(int amount) { _savedAmount = std::clamp(amount, 0, maxSavedAmount); }

    int _savedAmount = 0;
};

}  // namespace Quorvel
