#pragma once

#include "drive/words.h"

namespace drive {

class Script;

/// Does what one line says. Throws when the line is faulty or the step fails.
void RunCommand(Script& script, Words words);

}  // namespace drive
