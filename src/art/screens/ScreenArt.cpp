#include "art/ArtCatalogue.h"

#include "art/screens/BlackOverlayCentred.h"
#include "art/screens/GenericMessage.h"
#include "art/screens/LoadingClip.h"
#include "art/screens/RateTheGame.h"
#include "art/screens/SettingsMenu.h"
#include "art/screens/StatsBackground.h"
#include "art/screens/StatsScreenLayout.h"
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
    add<StatsBackground>(catalogue, "StatsBackground");
    add<StatsScreenLayout>(catalogue, "StatsScreenLayout");
    add<RateTheGame>(catalogue, "RateTheGame");
    add<SettingsMenu>(catalogue, "SettingsMenu");
}

} // namespace zorvath::art
