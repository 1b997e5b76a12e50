#include "game/director/damaged_content_notice.h"

#include "game/ui/game_alert.h"
#include "game/ui/scene_jump_overlay.h"

namespace Quorvel {
namespace {

/// Checked before the game starts, and so the one scene that is sure to load.
constexpr std::string_view kTitleMenu = "TitleMenu";

}  // namespace

void DamagedContentNotice::Describe(Schema<DamagedContentNotice>& schema) {
    schema.Required("title", &DamagedContentNotice::title).Required("content", &DamagedContentNotice::content);
}

void DamagedContentNotice::Awake() {
    Scenes::Get().OnLoadFailed.Add(this, &DamagedContentNotice::HandleLoadFailed);
}

void DamagedContentNotice::HandleLoadFailed(SceneFault fault) {
    const auto tell = [heading = title.Resolve(), message = content.Resolve(fault.file)] {
        GameAlert::Notice(heading, message);
    };
    // A second fault on the way back is told as well, but needs no second journey.
    if (fault.scene == kTitleMenu || _returning) {
        tell();
        return;
    }
    _returning = true;
    JumpToTitleMenu([this, tell] {
        _returning = false;
        tell();
    });
}

}  // namespace Quorvel
