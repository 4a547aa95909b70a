/*
 * Fixes the shared TV clip to the left screen, in blackout colours.
 */
#include "art/scene/tv/VaridovuzeTVLeftBlackout.h"

namespace zorvath::art {

VaridovuzeTVLeftBlackout::VaridovuzeTVLeftBlackout()
    : VaridovuzeTv(TvSide::left, true)
{ }

} // namespace zorvath::art
