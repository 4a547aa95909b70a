#pragma once

#include "art/SceneAnchors.h"

namespace zorvath::art {

enum class TvSide { left, right };

// The TV content is registered at the stage centre; this is the middle of that side's screen
// from there. The left screen is the right one's mirror image about the centre line.
[[nodiscard]] constexpr NativePoint tvScreenOffset(TvSide side)
{
    const NativePoint screen = side == TvSide::right ? TV_SCREEN_RIGHT : TV_SCREEN_LEFT;
    return { screen.x - STAGE_MIRROR_X, screen.y - 205 };
}

} // namespace zorvath::art
