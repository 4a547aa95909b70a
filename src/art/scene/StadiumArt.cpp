/*
 * Enters the stadium's backdrop, lighting, camera and crowd-tier symbols in a catalogue, as
 * factories that run when a symbol is asked for.
 */
#include "art/ArtCatalogue.h"

#include "art/scene/stadium/AnimatedTiersAnimation.h"
#include "art/scene/stadium/AnimatedTiersBase.h"
#include "art/scene/stadium/AnimatedTiersStatic.h"
#include "art/scene/stadium/Background.h"
#include "art/scene/stadium/Blackout.h"
#include "art/scene/stadium/Cameras.h"
#include "art/scene/stadium/Floodlights.h"
#include "art/scene/stadium/Glare.h"
#include "art/scene/stadium/Laser.h"
#include "art/scene/stadium/Searchlights.h"
#include "art/scene/stadium/SpotlightFlare.h"
#include "art/scene/stadium/Spotlights.h"

namespace zorvath::art {

namespace {

// Takes the name by value so that it can be moved on into the catalogue, where it becomes the
// map's key.
template <typename Symbol> void addSymbol(ArtCatalogue& catalogue, std::string name)
{
    catalogue.add(std::move(name), [] { return std::make_unique<Symbol>(); });
}

} // namespace

void registerStadiumArt(ArtCatalogue& catalogue)
{
    using namespace stadium;
    // The using directive shortens the type names only. The strings carry no `stadium` prefix, so
    // they must differ from the names of the other symbol groups, which go into the same map.
    addSymbol<Background>(catalogue, "Background");
    addSymbol<Spotlights>(catalogue, "Spotlights");
    addSymbol<Blackout>(catalogue, "Blackout");
    addSymbol<SpotlightFlare>(catalogue, "SpotlightFlare");
    addSymbol<Floodlights>(catalogue, "Floodlights");
    addSymbol<Laser>(catalogue, "Laser");
    // The overlay of the glare lighting, which no level of the game asks for.
    addSymbol<Glare>(catalogue, "Glare");
    addSymbol<Cameras>(catalogue, "Cameras");
    addSymbol<Searchlights>(catalogue, "Searchlights");
    addSymbol<AnimatedTiersBase>(catalogue, "AnimatedTiersBase");
    addSymbol<AnimatedTiersAnimation>(catalogue, "AnimatedTiersAnimation");
    addSymbol<AnimatedTiersStatic>(catalogue, "AnimatedTiersStatic");
}

} // namespace zorvath::art
