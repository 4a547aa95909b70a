#include "display/BallImages.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "config/Timelines.h"
#include "display/BallAnimator.h"
#include "display/BatsmanAnimator.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "model/BallType.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "support/ImageDifference.h"
#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace zorvath;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int ROOM = 64;

// Balls played through their animator on a 1920 x 1080 stage over a noisy background, at 60
// frames a second; each frame is set against the look's vector art drawn over the background
// at the size and the whole pixel the frame drew it at.
class BallImagesTest : public testing::Test {
protected:
    BallImagesTest()
    {
        ScreenSize::init(WIDTH, HEIGHT, &stage);
        stage.setQuality(platform::RenderQuality::medium);
        backdrop.setBitmapData(background);
        stage.addChild(backdrop);
        display.batsman = std::make_unique<BatsmanAnimator>(fixedTick, sounds, display.framePacking);
        display.stumps = std::make_unique<engine::BitmapAnimation>(fixedTick, display.framePacking);
        display.addChild(*display.batsman);
        display.addChild(*display.stumps);
        display.setX(ScreenSize::displayOffset.x);
        display.setY(ScreenSize::displayOffset.y);
        stage.addChild(display);
        ball = std::make_unique<BallAnimator>(display, tick, sounds);
        device.addSound("BallBounce");
    }
    ~BallImagesTest() override
    {
        ball.reset();
        ScreenSize::reset();
    }

    struct Sprite {
        const platform::ArtFromImages* sprite;
        std::unique_ptr<platform::DisplayObject> art;
    };

    // Plays the path to its end, each frame set against the background with the art drawn over it
    // at the size and on the whole pixel used: rendered into an image of its own and copied
    // there (`copied`), and drawn there as vector art (`live`).
    struct Seen {
        // The largest difference of a channel from the copies and from the vector art.
        int fromCopies { 0 };
        int fromLive { 0 };
        // The sprites drawn from images and as vector art.
        int fromImages { 0 };
        int asVectorArt { 0 };
    };
    Seen play(BallPath path, int type, const char* ballSymbol)
    {
        Seen seen;
        bool done = false;
        auto ended = ball->timelineComplete.connect([&] { done = true; });
        ball->playTimeline(path, type);
        const Sprite sprites[] = {
            { &ball->shadowSprite(), art::ArtCatalogue::standard().create("BallShadow") },
            { &ball->ballSprite(), art::ArtCatalogue::standard().create(ballSymbol) },
        };
        // With room beyond the stage's edges, so that the art is drawn there whole as on a larger screen.
        platform::BitmapData copied(WIDTH + 2 * ROOM, HEIGHT + 2 * ROOM);
        platform::BitmapData live(WIDTH + 2 * ROOM, HEIGHT + 2 * ROOM);
        for (platform::BitmapData* expected : { &copied, &live })
            expected->copyPixels(*background, 0, 0, WIDTH, HEIGHT, ROOM, ROOM);
        const platform::Matrix intoRoom = platform::Matrix::translation(ROOM, ROOM);
        for (int frame = 0; !done && frame < 1000; ++frame) {
            const platform::BitmapData& drawn = renderer.render(stage);
            platform::Rect area;
            bool allCopied = true;
            for (const Sprite& s : sprites) {
                if (!s.sprite->visible() || s.sprite->parent() == nullptr)
                    continue;
                const platform::Matrix exact = s.sprite->concatenatedMatrix();
                const auto placed = s.sprite->placed(exact, stage.quality());
                platform::Matrix used = exact;
                if (placed) {
                    const platform::ArtImages& images = s.sprite->images();
                    used = { images.scaleAcross(placed->key), 0, 0, images.scaleDown(placed->key), std::round(exact.tx),
                        std::round(exact.ty) };
                    // Within half a step of the path's size.
                    EXPECT_NEAR(used.a, exact.a, images.step() / 2 / images.artBounds().width * (1 + 1e-9));
                    EXPECT_NEAR(used.d, exact.d, images.step() / 2 / images.artBounds().height * (1 + 1e-9));
                    const platform::Rect imageArea = images.imageArea(placed->key);
                    platform::BitmapData image(static_cast<int>(imageArea.width), static_cast<int>(imageArea.height));
                    image.draw(
                        *s.art, platform::Matrix { used.a, 0, 0, used.d, -imageArea.x, -imageArea.y }, stage.quality());
                    copied.draw(image, intoRoom.concat(platform::Matrix::translation(placed->left, placed->top)),
                        stage.quality());
                    ++seen.fromImages;
                } else {
                    allCopied = false;
                    ++seen.asVectorArt;
                }
                live.draw(*s.art, intoRoom.concat(used), stage.quality());
                area = area.united(used.mapRect(s.art->getBounds()));
            }
            const double left = std::max(0.0, std::floor(area.x) - 2);
            const double top = std::max(0.0, std::floor(area.y) - 2);
            const platform::Rect compared { left, top, std::min<double>(WIDTH, std::ceil(area.right()) + 2) - left,
                std::min<double>(HEIGHT, std::ceil(area.bottom()) + 2) - top };
            if (allCopied)
                seen.fromCopies = std::max(
                    seen.fromCopies, zorvath_test_support::largestChannelDifference(drawn, copied, compared, ROOM));
            seen.fromLive
                = std::max(seen.fromLive, zorvath_test_support::largestChannelDifference(drawn, live, compared, ROOM));
            const auto x = static_cast<int>(compared.x);
            const auto y = static_cast<int>(compared.y);
            for (platform::BitmapData* expected : { &copied, &live }) {
                expected->copyPixels(*background, x, y, static_cast<int>(compared.width),
                    static_cast<int>(compared.height), x + ROOM, y + ROOM);
            }
            tick.dispatch(1.0 / 60);
        }
        EXPECT_TRUE(done);
        return seen;
    }

    platform::Stage stage { WIDTH, HEIGHT };
    std::shared_ptr<platform::BitmapData> background { zorvath_test_support::noiseImage(WIDTH, HEIGHT, 99) };
    platform::Bitmap backdrop;
    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::Signal<double> fixedTick;
    platform::Signal<double> tick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { fixedTick, device };
    GameDisplay display { timers };
    std::unique_ptr<BallAnimator> ball;
    platform::Renderer renderer;
};

// Every look of the ball and its shadow, over every frame of a delivery, is its vector art at the
// size used on the pixel used, rendered into an image of its own: to the byte where every
// sprite of the frame is drawn from images. Drawn straight onto the stage the vector art differs
// from that by the rounding of a channel at each of its translucent layers (up to 3 in 255 where
// the golf ball's dimples overlap its rim). A ball flying at the camera is drawn as vector art
// once it is larger than the largest image.
TEST_F(BallImagesTest, EveryFrameOfADeliveryIsTheVectorArtAtTheSizeUsed)
{
    struct Case {
        const char* name;
        int type;
        bool glowing;
        const char* symbol;
    };
    const Case cases[] = {
        { "plain", BallType::PLAIN_BALL, false, "Ball" },
        { "glowing", BallType::PLAIN_BALL, true, "GlowBall" },
        { "golden", BallType::GOLDEN_BALL, false, "GoldenBall" },
        { "golf", BallType::GOLF_BALL, false, "GolfBall" },
        { "super", BallType::SUPER_BALL, false, "SuperBall" },
        { "baseball", BallType::BASEBALL, false, "BaseBall" },
    };
    for (const Case& c : cases) {
        display.setGlowingBalls(c.glowing);
        const Seen seen = play(Timelines::C_1121, c.type, c.symbol);
        EXPECT_EQ(seen.fromCopies, 0) << c.name;
        EXPECT_LE(seen.fromLive, 3) << c.name;
        EXPECT_GT(seen.fromImages, 150) << c.name;
    }
    display.setGlowingBalls(false);
    const Seen atTheCamera = play(Timelines::BlowSkull, BallType::PLAIN_BALL, "Ball");
    EXPECT_EQ(atTheCamera.fromCopies, 0);
    EXPECT_LE(atTheCamera.fromLive, 3);
    EXPECT_GT(atTheCamera.asVectorArt, 0);
    EXPECT_GT(atTheCamera.fromImages, 0);
}

} // namespace
