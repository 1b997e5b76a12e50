/*
 * Puts "Ver." and the application's version in the place that `format` marks, once, when the
 * component starts.
 */
#include "game/ui/version_text.h"

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"

namespace Quorvel {

void VersionText::Describe(Schema<VersionText>& schema) {
    schema.Needs<Text>().Field("format", &VersionText::format);
}

void VersionText::Start() {
    Get<Text>()->SetText(Format(format, "Ver." + Application::Get().Version()));
}

}  // namespace Quorvel
