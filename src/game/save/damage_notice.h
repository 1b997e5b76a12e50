#pragma once

#include <string_view>

#include "engine/core/backed_up_file.h"
#include "game/prelude.h"

namespace Quorvel {

/// Tells the player of a file of theirs that could not be read, in the same words for each such file.
class DamageNotice {
public:
    /// Says nothing of a file that was there and whole, or was never written.
    void Tell(BackedUpFile::Outcome outcome) const;

    std::string_view thing;     ///< What the file holds, such as "存档".
    std::string_view restored;  ///< What its backup brings back, such as "进度".
    std::string_view lost;      ///< What follows when nothing could be used, such as "游戏将从头开始".
};

}  // namespace Quorvel
