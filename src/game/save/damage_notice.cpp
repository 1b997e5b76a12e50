/*
 * Turns the outcome of reading a backed-up file into an alert for the player, and stays silent
 * when the file was absent or loaded well.
 */
#include "game/save/damage_notice.h"

#include "game/ui/game_alert.h"

namespace Quorvel {
namespace {

// Closes each alert with a fainter line saying that unreadable files will not be overwritten.
constexpr std::string_view kKeptAside = "<br><br><alpha=#aa>无法读取的文件不会被覆盖。";

}  // namespace

void DamageNotice::Tell(BackedUpFile::Outcome outcome) const {
    using Outcome = BackedUpFile::Outcome;
    switch (outcome) {
        case Outcome::Absent:
        case Outcome::Loaded: return;
        case Outcome::BackupLost:
            return GameAlert::Notice(
                fmt::format("{}的备份无法读取", thing),
                fmt::format("{}的备份无法读取，<br>最近一次的{}完好无损。{}", thing, thing, kKeptAside));
        case Outcome::Restored:
            // The latest file failed but the backup was read, so the text names what was restored.
            return GameAlert::Notice(
                fmt::format("{}无法读取", thing),
                fmt::format("最近一次的{}无法读取，<br>已恢复到上一次保存的{}。{}", thing, restored, kKeptAside));
        case Outcome::Lost:
            // Here lost is a whole clause, and the format adds its full stop.
            return GameAlert::Notice(fmt::format("{}无法读取", thing),
                                     fmt::format("{}无法读取，也没有可用的备份。<br>{}。{}", thing, lost, kKeptAside));
    }
}

}  // namespace Quorvel
