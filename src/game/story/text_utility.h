#pragma once

#include <string_view>

namespace Quorvel {

/// Measures of a text as the player reads it.
class TextUtility {
public:
    /// The common Chinese characters and the spaces. Punctuation, digits and Latin letters count nothing.
    static int GetWordCount(std::string_view text);
};

}  // namespace Quorvel
