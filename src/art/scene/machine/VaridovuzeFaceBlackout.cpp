/*
 * Passes true to the base face and adds nothing of its own.
 */
#include "art/scene/machine/VaridovuzeFaceBlackout.h"

namespace zorvath::art {

VaridovuzeFaceBlackout::VaridovuzeFaceBlackout()
    : VaridovuzeFace(true)
{ }

} // namespace zorvath::art
