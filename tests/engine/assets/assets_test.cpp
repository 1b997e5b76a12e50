/*
 * Checks how files under the content folder become strings, assets and documents, and what is
 * refused on the way. The fixture tests lay files down with AddContent and then ask the engine's
 * singletons for them by key, so a file has to exist before the load that needs it. The last test
 * builds its own Content over two scratch folders instead, to show which folder wins and when a
 * parse error comes out.
 */
#include <fstream>

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/assets/localized_string.h"
#include "engine/host/temporary_directory.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using AssetFiles = EngineTest;

// Refers to its own type, so that loading one letter brings in a chain. The reply is a Field and
// not Required, which lets the last letter of the chain leave it out.
struct Letter {
    static void Describe(Schema<Letter>& schema) {
        schema.Required("title", &Letter::title).Field("reply", &Letter::reply);
    }

    LocalizedString title;
    Asset<Letter> reply;
};

TEST_F(AssetFiles, DataLoadsByKeyOnceWithItsStringsAndReferences) {
    AddContent("strings/Mail.yaml", "Title/First: 第{0}封\nTitle/Named: 致{who}");
    AddContent("data/Old Mail/First.yaml", "Letter: {title: Mail/Title/First, reply: Old Mail/Second}");
    AddContent("data/Old Mail/Second.yaml", "Letter: {title: Mail/Title/Named}");
    AddContent("data/Untitled.yaml", "Letter: {title: Mail/Missing}");

    // The file is First.yaml; the .asset ending of the key is not part of the name that is looked
    // up.
    const Asset<Letter> first = Assets::Get().Load<Letter>("Old Mail/First.asset");
    EXPECT_EQ(first->title.Resolve(1), "第1封");
    EXPECT_EQ(first->reply, Assets::Get().Load<Letter>("Old Mail/Second"));
    EXPECT_EQ(first->reply.Name(), "Second");
    // The value put in has braces of its own. They must come out unchanged, so inserted text is
    // not searched again for placeholders.
    EXPECT_EQ(first->reply->title.ResolveNamed({{"who", "{你}"}}), "致{你}");
    // Second names no reply, and going on through the empty reference has to end in an Error.
    EXPECT_THROW(first->reply->reply->title.Resolve(), Error);
    // An unknown string key fails the load itself, not some later Resolve.
    EXPECT_THROW(Assets::Get().Load<Letter>("Untitled"), ContentError);
}

TEST_F(AssetFiles, APathNeverLeadsOutOfTheContentFolder) {
    const std::string outside = std::filesystem::absolute("CMakeLists.txt");
    // The length 22 is given because the literal would otherwise end at its null byte: 17
    // characters, the null, then 4 more. A system call would stop at the null and open a .yaml
    // file under a name that ends in .svg.
    for (const std::string& path : {std::string("../CMakeLists.txt"), std::string("data/../../CMakeLists.txt"), outside,
                                    std::string("data/Palette.yaml\0.svg", 22)}) {
        EXPECT_THROW(Content::Get().ReadText(path), Error) << path;
    }

    // A link may lead to another file of the content, but not out of it.
    AddContent("data/real.yaml", "7");
    const std::filesystem::path data = Content::Get().Locate("data/real.yaml").parent_path();
    std::filesystem::create_symlink("real.yaml", data / "alias.yaml");
    std::filesystem::create_symlink(outside, data / "escape.yaml");
    // Here the link is a folder in the middle of the path, so looking at the last part alone would
    // miss it.
    std::filesystem::create_directory_symlink(std::filesystem::absolute("src"), data / "sources");
    EXPECT_EQ(Content::Get().ReadText("data/alias.yaml"), "7");
    for (const char* path : {"data/escape.yaml", "data/sources/CMakeLists.txt"}) {
        EXPECT_THROW(Content::Get().ReadText(path), Error) << path;
    }
}

TEST_F(AssetFiles, OnlyHttpsLinksAndShippedPagesOpen) {
    // The name httpsx shows that comparing only the first five letters is not enough. Refused
    // addresses are dropped without an exception, and the list below proves that they never
    // arrived.
    for (const char* url : {"http://a.example", "httpsx://a.example", "file:///etc/passwd", "https://a.example"}) {
        Application::Get().OpenUrl(url);
    }
    // Left as it is, the # would begin a fragment and cut the page's name short.
    Application::Get().OpenPage("/my games/help#1.html");
    EXPECT_THAT(openedUrls, ElementsAre("https://a.example", "file:///my%20games/help%231.html"));
}

TEST(DocumentsAhead, GiveWhatTheContentWouldReadAndLeaveAFaultToWhoeverAsks) {
    const TemporaryDirectory scratch;
    // The earlier folder wins: both hold scenes/Title.yaml, and the mod's is the one read.
    const std::vector<std::filesystem::path> folders = {scratch.Path() / "mod", scratch.Path() / "game"};
    const auto write = [&](const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write(folders[1] / "scenes/Title.yaml", "by: game");
    write(folders[0] / "scenes/Title.yaml", "by: mod");
    write(folders[1] / "prefabs/deep/Lamp.yaml", "[1, 2]");
    write(folders[1] / "data/Broken.yaml", "a: [");

    Content content(folders, std::make_shared<DocumentsAhead>(folders));
    EXPECT_EQ(content.Document("scenes/Title").Find("by")->Text(), "mod");
    // Comparing addresses shows that the second call returns the same document and does not parse
    // it anew.
    EXPECT_EQ(&content.Document("scenes/Title"), &content.Document("scenes/Title"));
    EXPECT_EQ(content.Document("prefabs/deep/Lamp").Items().size(), 2);
    // Asked twice, because the fault must be reported again and not only to the first who asks.
    // Building the Content above has to succeed in spite of it.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([&] { content.Document("data/Broken"); },
                    ThrowsMessage<ContentError>(HasSubstr("data/Broken.yaml:1")));
    }
    EXPECT_THROW(content.Document("scenes/Missing"), Error);
}

}  // namespace
}  // namespace engine
