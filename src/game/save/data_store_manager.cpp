/*
 * Moves the stores' progress between memory and one save file. Loading decodes the file into _data
 * and hands each child store its record; saving collects the stores' bytes back into _data and
 * encodes the whole map. A delayed save fixes its bytes at the request and waits in _pending, so
 * loading, switching files and saving at once first call FinishPending.
 */
#include "game/save/data_store_manager.h"

#include "engine/core/application.h"
#include "game/save/damage_notice.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_popup.h"
#include "game/ui/saving_indicator.h"

namespace Quorvel {
namespace {

constexpr std::string_view kDefaultName = "PD";
constexpr std::size_t kMaxNameLength = 64;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
constexpr DamageNotice kSaveDamage{"存档", "进度", "游戏将从头开始"};

}  // namespace

void DataStoreManager::Describe(Schema<DataStoreManager>& schema) {
    // Loading reaches the stores, the story and the alert through their `Instance`.
    schema.WakesLate();
}

// The allowed characters include no dot or slash, so the name cannot lead out of the data
// directory: "a/b" is refused, while "a-b" passes.
bool DataStoreManager::IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && name.find_first_not_of(kNameCharacters) == name.npos;
}

void DataStoreManager::Awake() {
    Instance = this;
    Application::Get().OnQuit.Add(this, &DataStoreManager::FinishPending);
    UseFile(kDefaultName);
    Load();
}

void DataStoreManager::Load() {
    using Outcome = BackedUpFile::Outcome;

    FinishPending();
    const Outcome outcome = _file.Load([this](const Bytes& bytes) { LoadStores(Decode<Container>(bytes)); });
    if (outcome == Outcome::Absent || outcome == Outcome::Lost) LoadStores({});

    kSaveDamage.Tell(outcome);
}

void DataStoreManager::LoadStores(Container data) {
    _stores.clear();
    _recoverableStores.clear();
    _data = std::move(data);
    for (const auto& child : GetObject().Children()) {
        const Ref<DataStore> store = child->Find<DataStore>();
        if (!store) continue;

        // The lookup adds an empty entry for a store without a record, which then loads as new.
        // Records that no child claims stay in _data and are written back.
        store->Load(_data[child->Name()]);
        _stores.push_back(store);
        if (auto* recoverable = dynamic_cast<RecoverableDataStore*>(store.Get())) {
            _recoverableStores.push_back(recoverable);
        }
    }
}

void DataStoreManager::Snapshot() {
    for (const auto& store : _recoverableStores) store->Snapshot();
}

void DataStoreManager::Recover() {
    for (const auto& store : _recoverableStores) store->Recover();
}

void DataStoreManager::Apply() {
    for (const auto& store : _recoverableStores) store->Apply();
}

void DataStoreManager::DelaySaveToDisk(float time) {
    _pending.emplace(++_requests, Collect());
    SavingIndicator::Instance->AddShowCount();
    StartRoutine(WriteLater(_requests, time));
}

void DataStoreManager::SaveToDisk() {
    // An older pending save left to its timer would later overwrite this newer one.
    FinishPending();
    Write(Collect());
}

void DataStoreManager::SetSavingPath(std::string_view pathName) {
    if (!IsPlainName(pathName)) throw Error("the account's id cannot name a save file");
    UseFile(pathName);
    Load();
}

void DataStoreManager::ClearSavingPath() {
    UseFile(kDefaultName);
}

bool DataStoreManager::DeleteSavingFile() {
    try {
        _file.Delete();
    } catch (const Error& failure) {
        LogWarning("{}", failure.what());
        GameAlert::Notice("无法删除存档", "存档未能删除，进度仍然保留。<br>请检查存档文件夹的权限。");
        return false;
    }
    // Reached only after the deletion succeeded, since a pending save would bring the file back.
    // Each one had raised the badge's count, so each lowers it.
    for (; !_pending.empty(); _pending.erase(_pending.begin())) SavingIndicator::Instance->ReduceShowCount();
    return true;
}

void DataStoreManager::UseFile(std::string_view name) {
    // The pending bytes belong to the old file, so they must be written before _file changes.
    FinishPending();
    _file = BackedUpFile(Application::Get().DataDirectory() / fmt::format("{}.qels", name));
}

Bytes DataStoreManager::Collect() {
    for (const auto& store : _stores) _data[store->GetObject().Name()] = store->Serialize();
    return Encode(_data);
}

Routine DataStoreManager::WriteLater(int request, float time) {
    co_await RealSeconds(time);
    Finish(request);
}

void DataStoreManager::Finish(int request) {
    // Taken out before writing. A timer whose request was finished early finds nothing here, and
    // neither writes nor lowers the count again.
    const auto save = _pending.extract(request);
    if (!save) return;
    Write(save.mapped());
    SavingIndicator::Instance->ReduceShowCount();
}

// Keys rise with each request, so the newest save is written last.
void DataStoreManager::FinishPending() {
    while (!_pending.empty()) Finish(_pending.begin()->first);
}

void DataStoreManager::Write(const Bytes& bytes) {
    try {
        _file.Write(bytes);
    } catch (const Error& failure) {
        LogWarning("{}", failure.what());
        GamePopup::Show("进度保存失败，请检查存储空间与权限");
    }
}

}  // namespace Quorvel
