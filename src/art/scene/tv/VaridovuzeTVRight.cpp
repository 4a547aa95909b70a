/*
 * Fixes the shared TV clip to the right screen, without blackout colours.
 */
#include "art/scene/tv/VaridovuzeTVRight.h"

namespace zorvath::art {

VaridovuzeTVRight::VaridovuzeTVRight()
    : VaridovuzeTv(TvSide::right, false)
{ }

} // namespace zorvath::art
