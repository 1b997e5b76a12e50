/*
 * Checks that start-up fails with the name of a font family that cannot be found, and that the
 * loaded fonts can draw the characters of the game's content and source files, read one at a time.
 */
#include "engine/text/fonts.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using FontsTest = EngineTest;

TEST_F(FontsTest, AMissingFontEndsStartUp) {
    settings.fontFamily = "No Such Sans";
    EXPECT_THAT([this] { StartEngine(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("No Such Sans")));
}

TEST_F(FontsTest, EveryCharacterOfTheGameHasAGlyph) {
    const std::set<std::filesystem::path> written = {".ink", ".yaml", ".cpp", ".h"};
    // Proves first that Find reports a gap when its flag is false; if it did not, the loop below
    // would pass whatever the fonts lack.
    ASSERT_TRUE(Fonts::Get().Find(U'😀', false).IsMissing());

    for (const char* folder : {"content", "src"}) {
        for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (!written.contains(file.extension())) continue;
            const std::string text = ReadFile(file);
            for (std::string_view rest = text; !rest.empty();) {
                const char32_t code = PopCharacter(rest);
                EXPECT_FALSE(code > U'~' && Fonts::Get().Find(code, false).IsMissing())
                    << fmt::format("U+{:04X} in {}", std::uint32_t{code}, file.string());
            }
        }
    }
}

}  // namespace
}  // namespace engine
