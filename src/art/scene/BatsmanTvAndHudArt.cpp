#include "art/ArtCatalogue.h"

namespace zorvath::art {

void registerBatsmanTvAndHudArt(ArtCatalogue&)
{
}

} // namespace zorvath::art
