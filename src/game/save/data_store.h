#pragma once

#include <optional>

#include "engine/core/serializer.h"
#include "game/prelude.h"

namespace Quorvel {

/// Keeps one kind of progress. It sits on a child of the save manager, and is filed under that child's name.
class DataStore : public Component {
public:
    /// Replaces the whole state: with that of a new game, when there is no data. Throws for data that it cannot use.
    virtual void Load(const std::optional<Bytes>& data) = 0;
    virtual Bytes Serialize() = 0;

    bool IsDirty() const { return _isDirty; }
    void MarkDirty() { _isDirty = true; }

private:
    bool _isDirty = false;
};

/// A store whose changes during a level are saved only once the level is won.
class RecoverableDataStore : public DataStore {
public:
    /// Copies the state. Saves hold the copy for as long as it is kept.
    virtual void Snapshot() = 0;
    /// Goes back to the copy, if there is one, and keeps it.
    virtual void Recover() = 0;
    /// Drops the copy.
    virtual void Apply() = 0;
};

/// A recoverable store whose whole state is its saved record.
template <class Record>
class RecoverableRecordStore : public RecoverableDataStore {
public:
    void Load(const std::optional<Bytes>& data) override {
        _record = DecodeOrNew<Record>(data);
        _backup.reset();
    }
    Bytes Serialize() override { return Encode(_backup.value_or(_record)); }

    void Snapshot() override { _backup = _record; }
    void Recover() override { _record = _backup.value_or(_record); }
    void Apply() override { _backup.reset(); }

protected:
    Record _record;

private:
    std::optional<Record> _backup;
};

}  // namespace Quorvel
