/*
 * Checks that the symbol catalogue creates by name and rejects bad names, and that a clip's
 * picture depends on its frame number alone. For the second check two instances of a symbol are
 * made, one is sent straight to a frame and the other by a detour, and their bitmaps are compared.
 */
#include "art/ArtCatalogue.h"

#include "engine/display/BitmapConverters.h"
#include "platform/Error.h"
#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zorvath::art {
namespace {

TEST(ArtCatalogue, CreatesANewInstanceOfANamedSymbolEachTime)
{
    ArtCatalogue catalogue;
    catalogue.add("Dot", [] { return std::make_unique<platform::Shape>(); });
    EXPECT_TRUE(catalogue.has("Dot"));
    const auto first = catalogue.create("Dot");
    const auto second = catalogue.create("Dot");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    // An unknown name throws instead of giving null, and a name can be registered once only.
    EXPECT_THROW((void)catalogue.create("Dott"), platform::Error);
    EXPECT_THROW(catalogue.add("Dot", [] { return std::make_unique<platform::Shape>(); }), std::logic_error);
}

// Frames are pre-rendered in any order: a clip's frame must look the same however it was reached.
TEST(ArtCatalogue, EveryClipLooksTheSameOnAFrameHoweverItGotThere)
{
    const ArtCatalogue& catalogue = ArtCatalogue::standard();
    constexpr double SCALE = 0.25;
    int clips = 0;
    for (const std::string& name : catalogue.names()) {
        const auto direct = catalogue.create(name);
        const auto travelled = catalogue.create(name);
        auto* directClip = dynamic_cast<platform::TimelineClip*>(direct.get());
        auto* travelledClip = dynamic_cast<platform::TimelineClip*>(travelled.get());
        // A symbol without a second frame has no other route to test.
        if (directClip == nullptr || directClip->totalFrames() < 2)
            continue;
        const int total = directClip->totalFrames();
        ++clips;
        // For 10 frames these are 5, 4 and 9; for 2 frames all three are 1, so frame + 1 stays
        // within the clip.
        for (const int frame : { total / 2, 1 + total / 3, total - 1 }) {
            directClip->gotoAndStop(frame);
            // The detour jumps to the end and then steps back by one, so anything left over from
            // later frames would show.
            travelledClip->gotoAndStop(total);
            travelledClip->gotoAndStop(frame + 1);
            travelledClip->gotoAndStop(frame);
            const engine::BitmapFrame a = engine::convertDisplayObjectToBitmap(*direct, SCALE, SCALE);
            const engine::BitmapFrame b = engine::convertDisplayObjectToBitmap(*travelled, SCALE, SCALE);
            EXPECT_TRUE(a.offsetX == b.offsetX && a.offsetY == b.offsetY
                && a.bitmapData->width() == b.bitmapData->width() && a.bitmapData->height() == b.bitmapData->height()
                && a.bitmapData->equals(*b.bitmapData))
                << name << " frame " << frame;
        }
    }
    // The batsman's strokes, the machine's faces, the stumps and more.
    EXPECT_GE(clips, 20);
}

} // namespace
} // namespace zorvath::art
