#pragma once

#include <functional>
#include <string>

#include "drive/session.h"
#include "drive/words.h"

namespace drive {

/// Something about the game that a script waits for or expects.
struct Condition {
    /// Takes `scene NAME`, `text "words"`, `gone "words"`, `file NAME`, `output NAME VALUE` or `quit` from a line,
    /// with or without `no` before it.
    static Condition Take(Words& words, const Session& session);

    std::function<bool()> holds;
    std::string wanted;                 ///< Such as "scene TitleMenu".
    float interval = Session::kGlance;  ///< How often it is worth asking.
};

}  // namespace drive
