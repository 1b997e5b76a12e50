#pragma once

#include <filesystem>

#include "engine/core/math.h"

namespace engine {

/// Writes a picture of four bytes a pixel (red, green, blue, and one that is ignored), top row first.
/// Throws when the file cannot be written.
void SavePng(const std::filesystem::path& file, Size size, const void* pixels);

}  // namespace engine
