/*
 * Fixes the shared TV clip to the right screen, in blackout colours.
 */
#include "art/scene/tv/VaridovuzeTVRightBlackout.h"

namespace zorvath::art {

VaridovuzeTVRightBlackout::VaridovuzeTVRightBlackout()
    : VaridovuzeTv(TvSide::right, true)
{ }

} // namespace zorvath::art
