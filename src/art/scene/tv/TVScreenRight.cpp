/*
 * Adds nothing to TvHousing, which already draws at TV_SCREEN_RIGHT.
 */
#include "art/scene/tv/TVScreenRight.h"

namespace zorvath::art {

TVScreenRight::TVScreenRight() = default;

} // namespace zorvath::art
