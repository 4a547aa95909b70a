/*
 * Enters the touch buttons, balls, machine parts, pitch art and the game layout in a catalogue.
 * The local template pairs a type with a name, and the catalogue later runs the stored factory to
 * build an instance. Nothing is constructed during registration, so the order of the entries has
 * no effect on the result.
 */
#include "art/ArtCatalogue.h"

#include "art/scene/buttons/TouchControlButtonLeft.h"
#include "art/scene/buttons/TouchControlButtonPlay.h"
#include "art/scene/buttons/TouchControlButtonPressedLeft.h"
#include "art/scene/buttons/TouchControlButtonPressedRight.h"
#include "art/scene/buttons/TouchControlButtonRight.h"
#include "art/scene/machine/Ball.h"
#include "art/scene/machine/BallShadow.h"
#include "art/scene/machine/BaseBall.h"
#include "art/scene/machine/GameLayout.h"
#include "art/scene/machine/GlowBall.h"
#include "art/scene/machine/GoldenBall.h"
#include "art/scene/machine/GolfBall.h"
#include "art/scene/machine/SuperBall.h"
#include "art/scene/machine/Varidovuze.h"
#include "art/scene/machine/VaridovuzeBulge.h"
#include "art/scene/machine/VaridovuzeFace.h"
#include "art/scene/machine/VaridovuzeFaceBlackout.h"
#include "art/scene/machine/VaridovuzeFaceClosing.h"
#include "art/scene/machine/VaridovuzeFaceOpening.h"
#include "art/scene/machine/VaridovuzeFunnel.h"
#include "art/scene/machine/VaridovuzeMeter.h"
#include "art/scene/pitch/PitchLineLights.h"
#include "art/scene/pitch/PitchLines.h"
#include "art/scene/pitch/Praco.h"
#include "art/scene/pitch/SightScreen.h"
#include "art/scene/pitch/Stumps.h"

namespace zorvath::art {

namespace {

// The unnamed namespace keeps this template private to its source file, so a template of the same
// name elsewhere does not clash at link time.
template <typename T> void add(ArtCatalogue& catalogue, const char* name)
{
    // make_unique<T> gives a pointer to the concrete type, which converts to the
    // platform::DisplayObject pointer that ArtFactory returns.
    catalogue.add(name, [] { return std::make_unique<T>(); });
}

} // namespace

// Expects a catalogue that holds none of these names yet; `add` throws on the first one already
// present and the rest are then not entered.
void registerMachineAndPitchArt(ArtCatalogue& catalogue)
{
    add<TouchControlButtonLeft>(catalogue, "TouchControlButtonLeft");
    add<TouchControlButtonRight>(catalogue, "TouchControlButtonRight");
    add<TouchControlButtonPressedLeft>(catalogue, "TouchControlButtonPressedLeft");
    add<TouchControlButtonPressedRight>(catalogue, "TouchControlButtonPressedRight");
    add<TouchControlButtonPlay>(catalogue, "TouchControlButtonPlay");

    add<Ball>(catalogue, "Ball");
    add<GoldenBall>(catalogue, "GoldenBall");
    // Our own: the plain ball's look on a glowing-ball level.
    add<GlowBall>(catalogue, "GlowBall");
    add<GolfBall>(catalogue, "GolfBall");
    add<SuperBall>(catalogue, "SuperBall");
    add<BaseBall>(catalogue, "BaseBall");
    add<BallShadow>(catalogue, "BallShadow");

    add<Varidovuze>(catalogue, "Varidovuze");
    // The face's states are symbols of their own, so showing another state means creating another
    // object by its name.
    add<VaridovuzeFace>(catalogue, "VaridovuzeFace");
    add<VaridovuzeFaceBlackout>(catalogue, "VaridovuzeFaceBlackout");
    add<VaridovuzeFaceClosing>(catalogue, "VaridovuzeFaceClosing");
    add<VaridovuzeFaceOpening>(catalogue, "VaridovuzeFaceOpening");
    add<VaridovuzeMeter>(catalogue, "VaridovuzeMeter");
    add<VaridovuzeBulge>(catalogue, "VaridovuzeBulge");
    add<VaridovuzeFunnel>(catalogue, "VaridovuzeFunnel");

    add<PitchLines>(catalogue, "PitchLines");
    add<PitchLineLights>(catalogue, "PitchLineLights");
    add<Praco>(catalogue, "Praco");

    add<Stumps>(catalogue, "Stumps");
    add<SightScreen>(catalogue, "SightScreen");

    // May stand after or before the symbols it is shown with, because its constructor runs at
    // `create` and not here.
    add<GameLayout>(catalogue, "GameLayout");
}

} // namespace zorvath::art
