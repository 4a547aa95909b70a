#include "art/ArtCatalogue.h"

namespace zorvath::art {

void registerScreenArt(ArtCatalogue&)
{
}

} // namespace zorvath::art
