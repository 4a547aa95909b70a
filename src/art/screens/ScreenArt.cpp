/*
 * Ties the screen, menu and help card classes to the names they go by in the art catalogue.
 * registerScreenArt is the single way in: it takes the caller's catalogue and hands it one name
 * and one factory for each class, through the add template above it. No clip is built by the
 * factories until they are called, so registering costs no drawing. The code keeps no state of its
 * own.
 */
#include "art/ArtCatalogue.h"

#include "art/screens/BlackOverlay.h"
#include "art/screens/BlackOverlayCentred.h"
#include "art/screens/GameSplashLayout.h"
#include "art/screens/GenericMessage.h"
#include "art/screens/HelpBaseball.h"
#include "art/screens/HelpBigStumps.h"
#include "art/screens/HelpEvilEye.h"
#include "art/screens/HelpFast.h"
#include "art/screens/HelpGlare.h"
#include "art/screens/HelpGlow.h"
#include "art/screens/HelpGoldenBalls.h"
#include "art/screens/HelpGolfBalls.h"
#include "art/screens/HelpHiddenRandom.h"
#include "art/screens/HelpHitting.h"
#include "art/screens/HelpIntro.h"
#include "art/screens/HelpIntro2.h"
#include "art/screens/HelpInvisiBalls.h"
#include "art/screens/HelpLifeGained.h"
#include "art/screens/HelpLifeLost.h"
#include "art/screens/HelpMedium.h"
#include "art/screens/HelpNoStumps.h"
#include "art/screens/HelpPraco.h"
#include "art/screens/HelpSlow.h"
#include "art/screens/HelpSuperBallLife.h"
#include "art/screens/HelpSuperBallSSS.h"
#include "art/screens/HelpSuperSixtySecs.h"
#include "art/screens/LoadingClip.h"
#include "art/screens/PauseButton.h"
#include "art/screens/PauseMenu.h"
#include "art/screens/RateTheGame.h"
#include "art/screens/RewardedVideoOverlay.h"
#include "art/screens/SettingsMenu.h"
#include "art/screens/StatsBackground.h"
#include "art/screens/StatsScreenLayout.h"
#include "art/screens/TapToPlay.h"

namespace zorvath::art {

namespace {

// The template argument picks the class and the string picks the name, and nothing ties the two
// together: a mistyped name still compiles and offers the class under the wrong key. Every call
// below spells both the same way.
template <typename Symbol> void add(ArtCatalogue& catalogue, std::string name)
{
    // Symbol is a template argument, so the lambda captures nothing and holds no reference to the
    // catalogue. Each call of it builds a fresh object and passes ownership out in the unique_ptr.
    catalogue.add(std::move(name), [] { return std::make_unique<Symbol>(); });
}

} // namespace

// A new screen class needs its include above and a line here; without the line, this function
// never offers its name to the catalogue.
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
    add<BlackOverlay>(catalogue, "BlackOverlay");
    add<HelpIntro>(catalogue, "HelpIntro");
    add<HelpIntro2>(catalogue, "HelpIntro2");
    add<HelpHitting>(catalogue, "HelpHitting");
    add<HelpPraco>(catalogue, "HelpPraco");
    add<HelpNoStumps>(catalogue, "HelpNoStumps");
    add<HelpGoldenBalls>(catalogue, "HelpGoldenBalls");
    add<HelpBaseball>(catalogue, "HelpBaseball");
    add<HelpEvilEye>(catalogue, "HelpEvilEye");
    add<HelpGlow>(catalogue, "HelpGlow");
    add<HelpHiddenRandom>(catalogue, "HelpHiddenRandom");
    add<HelpGlare>(catalogue, "HelpGlare");
    add<HelpGolfBalls>(catalogue, "HelpGolfBalls");
    add<HelpInvisiBalls>(catalogue, "HelpInvisiBalls");
    add<HelpBigStumps>(catalogue, "HelpBigStumps");
    add<HelpSlow>(catalogue, "HelpSlow");
    add<HelpMedium>(catalogue, "HelpMedium");
    add<HelpFast>(catalogue, "HelpFast");
    add<HelpSuperSixtySecs>(catalogue, "HelpSuperSixtySecs");
    add<HelpLifeLost>(catalogue, "HelpLifeLost");
    add<HelpLifeGained>(catalogue, "HelpLifeGained");
    add<HelpSuperBallLife>(catalogue, "HelpSuperBallLife");
    add<HelpSuperBallSSS>(catalogue, "HelpSuperBallSSS");
    add<RewardedVideoOverlay>(catalogue, "RewardedVideoOverlay");
    add<GameSplashLayout>(catalogue, "GameSplashLayout");
    add<PauseMenu>(catalogue, "PauseMenu");
    add<PauseButton>(catalogue, "PauseButton");
}

} // namespace zorvath::art
