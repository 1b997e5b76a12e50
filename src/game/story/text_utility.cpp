/*
 * Counts the spaces and the characters from U+4E00 to U+9FBB, both ends included, taking one
 * character off the view at a time; "abc d" gives 1.
 */
#include "game/story/text_utility.h"

#include "engine/core/strings.h"

namespace Quorvel {
namespace {

constexpr char32_t kFirstIdeograph = 0x4E00;
constexpr char32_t kLastIdeograph = 0x9FBB;

}  // namespace

int TextUtility::GetWordCount(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        const char32_t character = engine::PopCharacter(text);
        if (character == U' ' || (character >= kFirstIdeograph && character <= kLastIdeograph)) ++count;
    }
    return count;
}

}  // namespace Quorvel
