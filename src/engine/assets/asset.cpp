/*
 * Leads from the key of a data asset to its document, so that "Moon" and "Moon.asset" both mean
 * data/Moon.yaml.
 */
#include "engine/assets/asset.h"

#include "engine/assets/content.h"

namespace engine {
namespace {

std::string DocumentKey(std::string_view key) {
    constexpr std::string_view kSuffix = ".asset";
    if (key.ends_with(kSuffix)) key.remove_suffix(kSuffix.size());
    return fmt::format("data/{}", key);
}

}  // namespace

bool Assets::HasData(std::string_view key) {
    return Content::Get().Has(DocumentKey(key) + ".yaml");
}

const Node& Assets::DataOf(std::string_view key, std::string_view typeName) {
    const Node& document = Content::Get().Document(DocumentKey(key));
    // At would find the type's name and let further entries pass unnoticed. A blank document gets
    // past this and fails in At.
    if (document.Entries().size() > 1) document.Fail("expected only \"{}\" at the top", typeName);
    return document.At(typeName);
}

}  // namespace engine
