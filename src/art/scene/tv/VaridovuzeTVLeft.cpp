/*
 * Fixes the shared TV clip to the left screen, without blackout colours.
 */
#include "art/scene/tv/VaridovuzeTVLeft.h"

namespace zorvath::art {

VaridovuzeTVLeft::VaridovuzeTVLeft()
    : VaridovuzeTv(TvSide::left, false)
{ }

} // namespace zorvath::art
