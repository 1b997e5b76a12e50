#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "ink/story.h"

namespace ink::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

inline Story Fixture(const std::string& name, std::int32_t seed = Story::kDefaultSeed) {
    return Story(Build(ReadFile("tests/ink/fixtures/" + name + ".json")), seed);
}

/// A story made of its root container alone.
inline std::string StoryOf(const std::string& root, int version = 20) {
    return R"({"inkVersion":)" + std::to_string(version) + R"(,"root":)" + root + "}";
}

/// All lines up to the next choice point or the end.
inline std::string ReadOn(Story& story) {
    std::string text;
    while (story.CanContinue()) text += story.Continue();
    return text;
}

inline auto FailsWith(const std::string& words) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(words));
}

}  // namespace ink::test
