/*
 * Runs single lines through the parser and compares the complete list of name and value pairs that
 * comes back, where plain text is returned under the name "content".
 */
#include "game/story/perform_code_parser.h"

#include <gmock/gmock.h>

namespace Quorvel {
namespace {

TEST(PerformCodeParser, CutsLinesAtCodesAndLeavesTheRestAsText) {
    // A value ends at the first closing bracket, so "[[a=[b]]" gives the text "[", the code a with
    // the value "[b", and the text "]". Brackets that form no code stay in one piece with the text
    // around them.
    const std::pair<std::string_view, std::vector<PerformCodeCommand>> cases[] = {
        {"", {}},
        {"[pause=0.35]你好\n", {{"pause", "0.35"}, {"content", "你好\n"}}},
        {"A[noskip][pause]B", {{"content", "A"}, {"noskip", ""}, {"pause", ""}, {"content", "B"}}},
        {"[pause = 1.5 ][end\u3000]", {{"pause", "1.5 "}, {"end", ""}}},
        {"[name=][ 通信开始 ][a b][好。]", {{"content", "[name=][ 通信开始 ][a b][好。]"}}},
        {"[name= ]", {{"name", " "}}},
        {"[[a=[b]]", {{"content", "["}, {"a", "[b"}, {"content", "]"}}},
        {" [停顿_2=一\n二] ", {{"content", " "}, {"停顿_2", "一\n二"}, {"content", " "}}},
        {"\xFF[me]\xE4", {{"content", "\xFF"}, {"me", ""}, {"content", "\xE4"}}},
    };
    for (const auto& [line, pieces] : cases) {
        const std::vector<PerformCodeCommand> parsed = PerformCodeParser::Parse(line);
        EXPECT_EQ(parsed, pieces) << line;
        // Equal capacity and size mean that room was made once, for the exact number of pieces.
        EXPECT_EQ(parsed.capacity(), parsed.size()) << line << ": the result grew as it was filled";
    }
}

}  // namespace
}  // namespace Quorvel
