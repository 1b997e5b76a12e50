#include <set>

#include "app/setup.h"
#include "engine/assets/content.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Names = std::set<std::string, std::less<>>;

/// The types for which the game has no place. Fixture scenes run them.
const Names kUnplacedTypes = {
    "Collectable",        // All that can be picked up is of a kind derived from it.
    "InputDebugDisplay",  // For developers.
    "TextLinkHandler",    // No text of the game has a web address.
};

/// Collects every name that the content and the code mention, to find what none of them does.
class ShippedContent : public EngineTest {
protected:
    ShippedContent() { settings.contentFolders = {"content"}; }

    void SetUp() override {
        EngineTest::SetUp();
        for (const char* folder : {"scenes", "prefabs", "data"}) {
            for (const std::string& name : Content::Get().List(folder, ".yaml")) Gather(DocumentIn(folder, name));
        }
        for (const auto& file : std::filesystem::recursive_directory_iterator("src")) {
            if (file.is_regular_file()) GatherLiterals(ReadFile(file));
        }
    }

    static const Node& DocumentIn(std::string_view folder, std::string_view name) {
        return Content::Get().Document(fmt::format("{}/{}", folder, name));
    }

    void ExpectNamed(const std::string& name) const { EXPECT_TRUE(values.contains(name)) << "nothing uses " << name; }

    Names keys;    ///< Of the maps in the content.
    Names values;  ///< The texts in the content, and the string literals in the code.

private:
    void Gather(const Node& node) {
        keys.insert(node.Key());
        if (node.IsText()) {
            values.insert(node.Text());
            return;
        }
        for (const Node& child : node.IsMap() ? node.Entries() : node.Items()) Gather(child);
    }

    void GatherLiterals(std::string_view source) {
        for (const std::string_view piece : Split(source, '"')) values.emplace(piece);
    }
};

TEST_F(ShippedContent, PlacesEveryComponentType) {
    Quorvel::RegisterComponents();
    Names unplaced;
    for (const std::string_view type : Registry::Get().TypeNames()) {
        if (!keys.contains(type)) unplaced.emplace(type);
    }
    EXPECT_EQ(unplaced, kUnplacedTypes);
}

TEST_F(ShippedContent, HoldsNothingUnused) {
    const Content& content = Content::Get();
    for (const std::string& name : content.List("prefabs", ".yaml")) ExpectNamed("prefabs/" + name);
    for (const std::string& name : content.List("art", ".svg")) {
        if (name != "app_icon") ExpectNamed(name);  // The program opens that one by its path.
    }
    for (const std::string& name : content.List("audio", ".ogg")) ExpectNamed(name);
    for (const std::string folder : {"Dynamics", "Moments", "Quests", "Senders"}) {
        for (const std::string& name : content.List("data/" + folder, ".yaml")) ExpectNamed(folder + "/" + name);
    }
    for (const std::string& table : content.List("strings", ".yaml")) {
        for (const Node& entry : DocumentIn("strings", table).Entries()) {
            // The toast for a parcel is found by the name of its feature.
            const bool isToast = table == "Items" && entry.Key().starts_with("Get/");
            ExpectNamed(isToast ? entry.Key().substr(entry.Key().find('/') + 1) : table + "/" + entry.Key());
        }
    }
}

}  // namespace
}  // namespace engine
