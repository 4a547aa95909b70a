#include "art/screens/GameSplashLayout.h"
#include "art/ArtCatalogue.h"

#include "platform/Renderer.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

namespace zorvath::art {
namespace {

// The renderer keeps a picture of the drawings beneath the lowest one that changed; when a
// change falls inside that picture, the whole of it is drawn again, which on a large screen
// takes several frames' time. The splash's flashes, screens and fire change all the time over a
// still stadium: after its first frames none of them may cut into that picture.
TEST(GameSplashLayout, ItsLifeNeverHasTheStillStadiumDrawnAgain)
{
    platform::Stage stage(444, 205);
    auto symbol = ArtCatalogue::standard().create("GameSplashLayout");
    auto& splash = dynamic_cast<GameSplashLayout&>(*symbol);
    splash.setScaleX(0.5);
    splash.setScaleY(0.5);
    splash.setX(222);
    splash.setY(102.5);
    stage.addChild(splash);
    platform::Renderer renderer;
    renderer.render(stage);
    splash.advance(1.0 / 60);
    renderer.render(stage);
    std::size_t cached = renderer.cachedLayers();
    EXPECT_GT(cached, 0U);
    // A whole loop of the flashes, with the thicker ones while the figure fades in, and every
    // picture on both screens.
    for (int frame = 2; frame < 60 * 10; ++frame) {
        splash.advance(1.0 / 60);
        renderer.render(stage);
        ASSERT_GE(renderer.cachedLayers(), cached) << "frame " << frame;
        cached = renderer.cachedLayers();
    }
}

} // namespace
} // namespace zorvath::art
