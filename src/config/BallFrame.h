#pragma once

#include <span>
#include <string_view>

namespace zorvath {

// One frame of a recorded ball path, in path units (one art unit each, origin at the native
// point (469.55, 235.05)). NaN in the four ball (or shadow) fields hides the ball (or shadow).
struct BallFrame {
    double time { 0 };
    double ballX { 0 };
    double ballY { 0 };
    double ballWidth { 0 };
    double ballHeight { 0 };
    double shadowX { 0 };
    double shadowY { 0 };
    double shadowWidth { 0 };
    double shadowHeight { 0 };
    std::string_view event {};
};

// A path is shared read-only by every player: several balls may play one path at once.
using BallPath = std::span<const BallFrame>;

} // namespace zorvath
