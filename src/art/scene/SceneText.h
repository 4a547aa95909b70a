#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/TextField.h"

#include <cstdint>
#include <string>

namespace zorvath::art {

struct TextStyle {
    double size { 10 };
    std::uint32_t color { 0xFFFFFF };
    bool bold { true };
    platform::TextAlign align { platform::TextAlign::center };
};

// A one-line text field owned by and added to `parent`, its box `width` wide with its middle
// line on `centreY`; a centred box is centred on `x`, a left one starts at it, a right one ends
// at it.
platform::TextField& addText(platform::DisplayObjectContainer& parent, std::string text, TextStyle style, double x,
    double centreY, double width);

} // namespace zorvath::art
