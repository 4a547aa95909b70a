#pragma once

#include "platform/TimelineClip.h"

#include <string>

namespace zorvath::art {

// A one-frame button: a pill with its caption. The whole drawing takes the press, and the
// button itself is the target, whatever part of the face is hit.
class ScreenButton : public platform::TimelineClip {
public:
    ScreenButton(const std::string& caption, double width, double height, bool primary);
};

// A new named button centred on (x, y), added on top of `parent`.
ScreenButton& addButton(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& caption,
    double x, double y, double width, double height, bool primary);

} // namespace zorvath::art
