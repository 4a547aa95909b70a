/*
 * Makes the left TV's own set of clips and hands it to the base class through `init`, adding no
 * behaviour of its own after construction.
 */
#include "display/TVAnimatorLeft.h"

#include "art/scene/tv/ShotScoreGoldenLeft.h"
#include "art/scene/tv/ShotScoreLeft.h"
#include "art/scene/tv/TVImagesLeft.h"
#include "art/scene/tv/TVSmashed.h"
#include "art/scene/tv/VaridovuzeTVLeft.h"
#include "art/scene/tv/VaridovuzeTVLeftBlackout.h"

namespace zorvath {

TVAnimatorLeft::TVAnimatorLeft(platform::Signal<double>& tick)
    : TVAnimator(tick)
{
    Art left {
        .statics = std::make_unique<art::TVImagesLeft>(),
        .redNumbers = std::make_unique<art::ShotScoreLeft>(),
        .goldNumbers = std::make_unique<art::ShotScoreGoldenLeft>(),
        .varidovuzePlain = std::make_unique<art::VaridovuzeTVLeft>(),
        .varidovuzePlainTwin = std::make_unique<art::VaridovuzeTVLeft>(),
        .varidovuzeBlack = std::make_unique<art::VaridovuzeTVLeftBlackout>(),
        .smashOverlay = std::make_unique<art::TVSmashed>(),
    };
    // The right TV uses the same TVSmashed art unflipped. The flip is set before `init`, since the
    // move leaves `left` without its clips.
    left.smashOverlay->setScaleX(-1);
    init(std::move(left));
}

} // namespace zorvath
