/*
 * Supplies the right TV's clips to the shared animator in one call, with the smash overlay left as
 * drawn.
 */
#include "display/TVAnimatorRight.h"

#include "art/scene/tv/ShotScoreGoldenRight.h"
#include "art/scene/tv/ShotScoreRight.h"
#include "art/scene/tv/TVImagesRight.h"
#include "art/scene/tv/TVSmashed.h"
#include "art/scene/tv/VaridovuzeTVRight.h"
#include "art/scene/tv/VaridovuzeTVRightBlackout.h"

namespace zorvath {

TVAnimatorRight::TVAnimatorRight(platform::Signal<double>& tick)
    : TVAnimator(tick)
{
    // The plain face is built twice because the twin is posed frame by frame to make pictures
    // ahead, which would disturb the face on show if both were one clip.
    init(Art {
        .statics = std::make_unique<art::TVImagesRight>(),
        .redNumbers = std::make_unique<art::ShotScoreRight>(),
        .goldNumbers = std::make_unique<art::ShotScoreGoldenRight>(),
        .varidovuzePlain = std::make_unique<art::VaridovuzeTVRight>(),
        .varidovuzePlainTwin = std::make_unique<art::VaridovuzeTVRight>(),
        .varidovuzeBlack = std::make_unique<art::VaridovuzeTVRightBlackout>(),
        .smashOverlay = std::make_unique<art::TVSmashed>(),
    });
}

} // namespace zorvath
