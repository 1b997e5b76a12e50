#pragma once

#include <functional>
#include <string>

#include "drive/session.h"
#include "drive/words.h"

namespace drive {

/// Something about the game that a script waits for or expects.
struct Condition {
    /// Takes `[no] scene NAME`, `[no] text "words"`, `gone "words"`, `[no] file NAME` or `quit` from a line.
    static Condition Take(Words& words, const Session& session);

    std::function<bool()> holds;
    std::string wanted;                 ///< Such as "scene TitleMenu".
    float interval = Session::kGlance;  ///< How often it is worth asking.
};

}  // namespace drive
