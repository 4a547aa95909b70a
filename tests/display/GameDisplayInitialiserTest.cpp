/*
 * Checks that rendering the art on threads changes nothing that is seen, by building one display
 * with three threads and one with none and comparing their pixels. A build runs inside the
 * constructor of a helper, which sends frames until the display reports completion or the
 * allowance runs out. The players of both displays are then stepped through the same times, and
 * still images are compared directly. A second test destroys displays whose build is not finished.
 */
#include "BuiltDisplay.h"

#include "display/BatsmanAnimator.h"
#include "display/GameDisplay.h"
#include "display/Stadium.h"
#include "display/VaridovuzeAnimator.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapConverters.h"
#include "platform/Clock.h"
#include "platform/Timers.h"
#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zorvath;

// A display on the test stage, built with `renderThreads` rendering its art ahead; `frames`
// display frames are sent (all of them by default).
struct Build {
    explicit Build(int renderThreads, int frames = 30)
        : display(timers, renderThreads)
    {
        (void)zorvath_display_test::BuiltDisplay::get(); // sets the test stage's screen
        // Completion arrives while a frame is being sent, so `sent` is that frame's number. Frames
        // count from 1, which leaves 0 to mean that the build has not completed; the loop below
        // also stops on it.
        auto counting = display.initialisationComplete.connect([this] { completeAt = sent; });
        display.init(fixedTick, sounds);
        for (sent = 1; sent <= frames && completeAt == 0; ++sent)
            display.enterFrame().dispatch();
    }

    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::Signal<double> fixedTick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { fixedTick, device };
    // Comes after the timers, tick and sounds it is given, so it is destroyed before them, even
    // when the build is dropped halfway.
    GameDisplay display;
    int sent { 0 };
    int completeAt { 0 };
};

// Where the object draws what, at scale 1.
struct Picture {
    engine::BitmapFrame frame;

    bool operator==(const Picture& other) const
    {
        // Sizes and offsets are compared ahead of the pixels, so equal images drawn at different
        // places count as different.
        const platform::BitmapData& a = *frame.bitmapData;
        const platform::BitmapData& b = *other.frame.bitmapData;
        return frame.offsetX == other.frame.offsetX && frame.offsetY == other.frame.offsetY && a.width() == b.width()
            && a.height() == b.height() && a.equals(b);
    }
};

// Draws the object into a fresh bitmap, so a player showing a plain image and one showing a tiled
// image can be compared by what is seen.
Picture picture(const platform::DisplayObject& object)
{
    return { engine::convertDisplayObjectToBitmap(object, 1, 1) };
}

// Shows each sequence of both players through its whole length and compares what they draw at
// every change of image.
void expectSameSequences(engine::BitmapAnimation& a, engine::BitmapAnimation& b, const std::string& name)
{
    constexpr double STEP = 1.0 / 96;
    constexpr double LONGEST = 8;
    std::pair<const void*, const void*> shownA {};
    for (double t = 0; t <= LONGEST; t += STEP) {
        // Both players are moved before the check below, so they stand at the same time whenever
        // they are compared.
        a.showTime(t);
        b.showTime(t);
        const std::pair<const void*, const void*> nowA { a.bitmapData().get(), a.tiledImage().get() };
        // Drawing both players is the costly part, so it is skipped while the first still shows
        // the image objects of the last comparison.
        if (nowA == shownA)
            continue;
        shownA = nowA;
        // A failure leaves this helper but not the calling test, which goes on to the next
        // sequence.
        ASSERT_TRUE(picture(a) == picture(b)) << name << " at " << t << " s";
    }
}

TEST(GameDisplayInitialiser, ArtRenderedOnThreadsDrawsAsArtRenderedOnTheDisplaysOwn)
{
    Build threads(3);
    Build alone(0);
    // The number of threads does not change the frame of completion either.
    ASSERT_EQ(threads.completeAt, 21);
    ASSERT_EQ(alone.completeAt, 21);
    GameDisplay& a = threads.display;
    GameDisplay& b = alone.display;

    for (const char* name : { "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0", "Sweep0", "Stance", "Wave" })
        expectSameSequences(a.batsman->selectAnimation(name), b.batsman->selectAnimation(name), name);
    for (const char* tint : { "slow", "medium", "fast" }) {
        for (const char* face : { "", "black", "closing", "opening" }) {
            // The empty face gives the bare tint, so the names run from "slow" and "blackslow" to
            // "openingfast", twelve in all.
            const std::string name = std::string(face) + tint;
            expectSameSequences(
                a.varidovuze->face.selectAnimation(name), b.varidovuze->face.selectAnimation(name), name);
        }
    }
    // Functions rather than references, so that one entry picks the same player out of either
    // display.
    const std::vector<std::pair<const char*, std::function<engine::BitmapAnimation&(GameDisplay&)>>> players {
        { "runway lights", [](GameDisplay& d) -> engine::BitmapAnimation& { return d.varidovuze->runwayLights; } },
        { "meter", [](GameDisplay& d) -> engine::BitmapAnimation& { return d.varidovuze->meter; } },
        { "bulge", [](GameDisplay& d) -> engine::BitmapAnimation& { return d.varidovuze->bulge; } },
        { "funnel", [](GameDisplay& d) -> engine::BitmapAnimation& { return d.varidovuze->funnel; } },
        { "stumps", [](GameDisplay& d) -> engine::BitmapAnimation& { return *d.stumps; } },
        { "praco", [](GameDisplay& d) -> engine::BitmapAnimation& { return *d.praco; } },
    };
    for (const auto& [name, player] : players)
        expectSameSequences(player(a), player(b), name);
    for (const char* background : { "plain", "spotlights", "blackout" }) {
        const auto imageA = a.stadium->background.image(background);
        const auto imageB = b.stadium->background.image(background);
        ASSERT_TRUE(imageA && imageB) << background;
        EXPECT_TRUE(imageA->equals(*imageB)) << background;
    }
    for (const char* overlay : { "spotlights", "floodlights", "evileye" }) {
        a.stadium->lighting.selectImage(overlay, 0);
        b.stadium->lighting.selectImage(overlay, 0);
        EXPECT_TRUE(picture(a.stadium->lighting) == picture(b.stadium->lighting)) << overlay;
    }
}

TEST(GameDisplayInitialiser, ABuildDroppedWhileItsThreadsRenderStopsThem)
{
    // A build needs 21 frames, so all four counts stop short, 0 directly after init. The display
    // is destroyed at the end of each pass, and the test can finish only if that returns.
    for (int frames : { 0, 1, 2, 9 }) {
        Build dropped(4, frames);
        EXPECT_EQ(dropped.completeAt, 0) << frames;
    }
}

} // namespace
