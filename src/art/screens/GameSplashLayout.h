#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The splash: the floodlit title over the night stadium, and the `figure` that fades in.
class GameSplashLayout : public platform::TimelineClip {
public:
    GameSplashLayout();
};

} // namespace zorvath::art
