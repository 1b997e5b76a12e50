/*
 * Opens web links and local pages through the environment's browser callback; a local path is
 * first made absolute and percent-encoded.
 */
#include "engine/core/application.h"

#include <cctype>

#include "engine/core/log.h"

namespace engine {

bool Application::OpenUrl(const std::string& url) const {
    if (IsWebAddress(url)) return _environment.openUrl(url);
    LogWarning("not opening \"{}\": only https links are followed", url);
    return false;
}

bool Application::OpenPage(const std::filesystem::path& file) const {
    std::string url = "file://";
    // The bytes are unsigned because std::isalnum is undefined for negative values; a space
    // becomes %20.
    for (const unsigned char byte : std::filesystem::absolute(file).generic_string()) {
        const bool plain = std::isalnum(byte) || std::string_view("/-._").find(byte) != std::string_view::npos;
        url += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return _environment.openUrl(url);
}

}  // namespace engine
