#pragma once

#include "drive/words.h"

namespace drive {

/// Writes a save that has already come some way, so that a playthrough can begin in the middle of the chapter.
/// It is the one thing that a script can do and a player cannot.
void MakeSave(Words& words);

}  // namespace drive
