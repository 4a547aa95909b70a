#include "art/ArtCatalogue.h"

namespace zorvath::art {

void registerMachineAndPitchArt(ArtCatalogue&)
{ }

} // namespace zorvath::art
