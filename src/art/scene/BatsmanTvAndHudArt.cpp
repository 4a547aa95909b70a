/*
 * Enters the batsman, TV, HUD and player-swap symbols in a catalogue under string names. An entry
 * holds a small function that makes the object when the catalogue's `create` runs it, so
 * registering builds no art. All the symbol groups share one map, so a name used here must not
 * appear in another group, or `add` throws std::logic_error.
 */
#include "art/ArtCatalogue.h"

#include "art/scene/batsman/BatsmanShadow.h"
#include "art/scene/batsman/Celebrate.h"
#include "art/scene/batsman/Cut0.h"
#include "art/scene/batsman/Glance0.h"
#include "art/scene/batsman/HeadBlow.h"
#include "art/scene/batsman/Hook0.h"
#include "art/scene/batsman/Offdrive0.h"
#include "art/scene/batsman/Pull0.h"
#include "art/scene/batsman/Sad.h"
#include "art/scene/batsman/Stance.h"
#include "art/scene/batsman/Swab0.h"
#include "art/scene/batsman/Sweep0.h"
#include "art/scene/batsman/Wave.h"
#include "art/scene/hud/HudLeftLives.h"
#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudLeftScoreHigh.h"
#include "art/scene/hud/HudRightSpeed.h"
#include "art/scene/hud/HudRightTime.h"
#include "art/scene/swap/AddPlayer1.h"
#include "art/scene/swap/AddPlayer2.h"
#include "art/scene/swap/RemovePlayer1.h"
#include "art/scene/swap/RemovePlayer2.h"
#include "art/scene/tv/ShotScoreGoldenLeft.h"
#include "art/scene/tv/ShotScoreGoldenRight.h"
#include "art/scene/tv/ShotScoreLeft.h"
#include "art/scene/tv/ShotScoreRight.h"
#include "art/scene/tv/TVImagesLeft.h"
#include "art/scene/tv/TVImagesRight.h"
#include "art/scene/tv/TVScreenLeft.h"
#include "art/scene/tv/TVScreenRight.h"
#include "art/scene/tv/TVSmashed.h"
#include "art/scene/tv/VaridovuzeTVLeft.h"
#include "art/scene/tv/VaridovuzeTVLeftBlackout.h"
#include "art/scene/tv/VaridovuzeTVRight.h"
#include "art/scene/tv/VaridovuzeTVRightBlackout.h"

namespace zorvath::art {
namespace {

// `Symbol` has to be named at the call, since no argument lets the compiler deduce it. It must be
// default constructible and derive from platform::DisplayObject, or the factory does not compile.
template <typename Symbol> void add(ArtCatalogue& catalogue, const char* name)
{
    // The lambda captures nothing, so the entry keeps no link to `catalogue` or to the `name`
    // pointer, which is turned into a std::string for the call.
    catalogue.add(name, [] { return std::make_unique<Symbol>(); });
}

} // namespace

// A second call on the same catalogue throws at `Cut0`, the first name it repeats, and leaves the
// existing entries in place.
void registerBatsmanTvAndHudArt(ArtCatalogue& catalogue)
{
    // The type and the string are written separately and the compiler does not compare them.
    // `create` goes by the string alone, so rename both together.
    add<Cut0>(catalogue, "Cut0");
    add<Glance0>(catalogue, "Glance0");
    add<Hook0>(catalogue, "Hook0");
    add<Offdrive0>(catalogue, "Offdrive0");
    add<Pull0>(catalogue, "Pull0");
    add<Swab0>(catalogue, "Swab0");
    add<Sweep0>(catalogue, "Sweep0");
    add<Stance>(catalogue, "Stance");
    add<Wave>(catalogue, "Wave");
    add<BatsmanShadow>(catalogue, "BatsmanShadow");
    add<HeadBlow>(catalogue, "HeadBlow");
    add<Celebrate>(catalogue, "Celebrate");
    add<Sad>(catalogue, "Sad");

    // Left and right are separate types with an entry each; registering one side does not supply
    // the other.
    add<TVScreenLeft>(catalogue, "TVScreenLeft");
    add<TVScreenRight>(catalogue, "TVScreenRight");
    add<TVImagesLeft>(catalogue, "TVImagesLeft");
    add<TVImagesRight>(catalogue, "TVImagesRight");
    add<ShotScoreLeft>(catalogue, "ShotScoreLeft");
    add<ShotScoreRight>(catalogue, "ShotScoreRight");
    add<ShotScoreGoldenLeft>(catalogue, "ShotScoreGoldenLeft");
    add<ShotScoreGoldenRight>(catalogue, "ShotScoreGoldenRight");
    add<VaridovuzeTVLeft>(catalogue, "VaridovuzeTVLeft");
    add<VaridovuzeTVRight>(catalogue, "VaridovuzeTVRight");
    add<VaridovuzeTVLeftBlackout>(catalogue, "VaridovuzeTVLeftBlackout");
    add<VaridovuzeTVRightBlackout>(catalogue, "VaridovuzeTVRightBlackout");
    add<TVSmashed>(catalogue, "TVSmashed");

    add<HudLeftScore>(catalogue, "HudLeftScore");
    add<HudLeftScoreHigh>(catalogue, "HudLeftScoreHigh");
    add<HudLeftLives>(catalogue, "HudLeftLives");
    add<HudRightSpeed>(catalogue, "HudRightSpeed");
    add<HudRightTime>(catalogue, "HudRightTime");

    add<RemovePlayer1>(catalogue, "RemovePlayer1");
    add<RemovePlayer2>(catalogue, "RemovePlayer2");
    add<AddPlayer1>(catalogue, "AddPlayer1");
    add<AddPlayer2>(catalogue, "AddPlayer2");
}

} // namespace zorvath::art
