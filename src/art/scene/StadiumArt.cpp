#include "art/ArtCatalogue.h"

namespace zorvath::art {

void registerStadiumArt(ArtCatalogue&)
{ }

} // namespace zorvath::art
