/*
 * Checks the depth of raw JSON in one pass without recursion, before ParseJson parses it. Whether
 * brackets match is not looked at.
 */
#include "ink/json.h"

namespace ink {

void CheckNesting(std::string_view json) {
    constexpr int kMaxNesting = 512;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxNesting) {
            throw Error("the JSON is nested too deeply at byte " + std::to_string(i));
        }
    }
}

}  // namespace ink
