#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The settings screen: sound switch, about, back, and the version at the left safe edge.
class SettingsMenu : public platform::TimelineClip {
public:
    SettingsMenu();
};

} // namespace zorvath::art
