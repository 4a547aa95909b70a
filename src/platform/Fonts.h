#pragma once

#include <string>

namespace platform {

// The family a font name stands for: "_sans" is DejaVu Sans; other names are families themselves.
[[nodiscard]] std::string fontFamilyFor(const std::string& fontName);

// Throws an Error naming the missing family and its package when fontconfig cannot find it,
// since text would otherwise be drawn as nothing at all. Called at start-up and by text fields.
void requireFont(const std::string& fontName = "_sans");

} // namespace platform
