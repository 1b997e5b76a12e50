#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/backed_up_file.h"
#include "game/prelude.h"
#include "game/save/data_store.h"

namespace Quorvel {

/// Owns the save file: loads the stores below it in their order, and gathers and writes their records.
/// Trouble with the file never throws. The player is told, and nothing that was on the disk is lost.
class DataStoreManager : public Component {
public:
    /// Long enough for the player to notice the saving badge.
    static constexpr float kSaveDelay = 1.2f;

    static inline Ref<DataStoreManager> Instance;

    static void Describe(Schema<DataStoreManager>& schema);

    /// Whether an account's id can serve as the name of its save file.
    static bool IsPlainName(std::string_view name);

    /// Writes the pending saves, and then loads every store: from the file, else from the save before it, else as
    /// a new game.
    void Load();

    // The start of a level, a return to it, and its win, for every recoverable store.
    void Snapshot();
    void Recover();
    void Apply();

    /// Saves the game as it is now, to the file that is current now, after `time` real seconds. A load, a change of
    /// file or quitting brings the write forward.
    void DelaySaveToDisk(float time = kSaveDelay);
    void SaveToDisk();

    /// Goes over to an account's file, and loads it. Throws unless the name is plain.
    void SetSavingPath(std::string_view pathName);

    /// Goes back to the default file without loading it.
    void ClearSavingPath();

    bool IsSavingFileExist() const { return _file.Exists(); }

    /// Removes the file, the save before it and the pending saves. False, and the player is told, if it cannot.
    bool DeleteSavingFile();

private:
    /// Each store's record by its key, also those that no store claims.
    using Container = std::map<std::string, std::optional<Bytes>>;

    void Awake() override;

    void UseFile(std::string_view name);
    void LoadStores(Container data);
    Bytes Collect();
    Routine WriteLater(int request, float time);
    void Finish(int request);
    void FinishPending();
    void Write(const Bytes& bytes);

    std::vector<Ref<DataStore>> _stores;
    std::vector<Ref<RecoverableDataStore>> _recoverableStores;
    Container _data;
    BackedUpFile _file;
    std::map<int, Bytes> _pending;  ///< By the number of the request. All of them are for `_file`.
    int _requests = 0;
};

}  // namespace Quorvel
