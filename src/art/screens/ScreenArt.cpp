#include "art/ArtCatalogue.h"

#include "art/screens/BlackOverlayCentred.h"
#include "art/screens/GenericMessage.h"
#include "art/screens/LoadingClip.h"
#include "art/screens/TapToPlay.h"

namespace zorvath::art {

namespace {

template <typename Symbol> void add(ArtCatalogue& catalogue, std::string name)
{
    catalogue.add(std::move(name), [] { return std::make_unique<Symbol>(); });
}

} // namespace

void registerScreenArt(ArtCatalogue& catalogue)
{
    add<GenericMessage>(catalogue, "GenericMessage");
    add<BlackOverlayCentred>(catalogue, "BlackOverlayCentred");
    add<TapToPlay>(catalogue, "TapToPlay");
    add<LoadingClip>(catalogue, "LoadingClip");
}

} // namespace zorvath::art
