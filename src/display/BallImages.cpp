/*
 * Builds one shared image set for each ball look and for the shadow at the current screen scale,
 * and makes sprites that draw from them.
 */
#include "display/BallImages.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"

namespace zorvath {

namespace {

// Each look's images at 1920 x 1080 stay under this; the budget grows with the screen's area.
constexpr double BUDGET_MIB_AT_1080P = 3;
constexpr double SCALE_AT_1080P = 1080 / ScreenSize::nativeHeight;

std::shared_ptr<platform::ArtImages> look(std::string_view symbol)
{
    const double scale = ScreenSize::scale;
    // The budget follows the area, so the ratio of scales counts twice: at double the 1080p scale,
    // a look may use 3 x 2 x 2 = 12 MiB.
    const double budget = BUDGET_MIB_AT_1080P * 1024 * 1024 * (scale / SCALE_AT_1080P) * (scale / SCALE_AT_1080P);
    return std::make_shared<platform::ArtImages>(
        art::ArtCatalogue::standard().create(symbol), BallImages::STEP_UNITS * scale, static_cast<std::size_t>(budget));
}

} // namespace

BallImages::BallImages()
    : plain(look("Ball"))
    , golden(look("GoldenBall"))
    , golf(look("GolfBall"))
    , super(look("SuperBall"))
    , base(look("BaseBall"))
    , glow(look("GlowBall"))
    , shadow(look("BallShadow"))
    , largest(LARGEST_UNITS * ScreenSize::scale)
{ }

std::unique_ptr<platform::ArtFromImages> BallImages::sprite(const std::shared_ptr<platform::ArtImages>& look) const
{
    auto object = std::make_unique<platform::ArtFromImages>(look, largest);
    object->setMouseEnabled(false);
    return object;
}

} // namespace zorvath
