/*
 * Makes five named children, gives each its position and scale from the layout values, and adds
 * them to the clip.
 */
#include "art/scene/machine/GameLayout.h"

#include "art/GameLayoutValues.h"
#include "art/scene/machine/Varidovuze.h"
#include "art/scene/pitch/SightScreen.h"
#include "art/scene/pitch/Stumps.h"

namespace zorvath::art {

namespace {

void place(platform::DisplayObject& child, const char* name, const layout::Placement& placement)
{
    child.setName(name);
    child.setX(placement.x);
    child.setY(placement.y);
    child.setScaleX(placement.scaleX);
    child.setScaleY(placement.scaleY);
}

} // namespace

// The members are references, so the children have to be made in the initialiser list, before
// place() can set them.
GameLayout::GameLayout()
    : sightscreen_(make<SightScreen>())
    , varidovuze_(make<Varidovuze>())
    , stumps_(make<Stumps>())
    , batsmanshadow_(make<platform::DisplayObjectContainer>())
    , batsman_(make<platform::DisplayObjectContainer>())
{
    place(sightscreen_, "sightscreen", layout::SIGHTSCREEN);
    place(varidovuze_, "varidovuze", layout::VARIDOVUZE);
    place(stumps_, "stumps", layout::STUMPS);
    place(batsmanshadow_, "batsmanshadow", layout::BATSMANSHADOW);
    place(batsman_, "batsman", layout::BATSMAN);
    // Adding follows its own order, not the placing order above: the shadow marker goes in just
    // before the batsman, and the stumps go last.
    addChild(sightscreen_);
    addChild(varidovuze_);
    addChild(batsmanshadow_);
    addChild(batsman_);
    addChild(stumps_);
}

} // namespace zorvath::art
