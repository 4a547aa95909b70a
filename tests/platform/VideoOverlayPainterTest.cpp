/*
 * Paints overlays at several sizes and samples single pixels to see which controls were drawn and
 * where. Sample points come from VideoOverlay::rectOf with the image's own size, so the picture is
 * checked against the same rectangles the overlay reports. Colours are compared by margins between
 * channels, which leaves room for shading and smoothing.
 */
#include "platform/VideoOverlayPainter.h"

#include "platform/Clock.h"
#include "platform/Timers.h"
#include "platform/VideoOverlay.h"

#include <gtest/gtest.h>

#include <cstdint>

using platform::VideoOverlay;

namespace {

// Plain ints, so sums such as r + g + b, up to 765, do not wrap as 8-bit values would.
struct Channels {
    int r;
    int g;
    int b;
};

// Fractional coordinates are cut to the pixel they fall in, and alpha is dropped.
Channels channelsAt(const platform::BitmapData& image, double x, double y)
{
    const std::uint32_t argb = image.getPixel32(static_cast<int>(x), static_cast<int>(y));
    return { static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
        static_cast<int>(argb & 0xFF) };
}

// A point inside the control, clear of its label.
Channels controlColour(const platform::BitmapData& image, VideoOverlay::Control control)
{
    const auto rect = VideoOverlay::rectOf(control, image.width(), image.height());
    return channelsAt(image, rect.x + rect.width * 0.05, rect.y + rect.height / 2);
}

TEST(VideoOverlayPainter, DrawsEveryControlWhereInputFindsItAtAnySize)
{
    platform::ManualClock clock;
    platform::Timers timers(clock);
    const VideoOverlay video(VideoOverlay::Kind::rewardedVideo, timers, clock, 15000, nullptr);
    platform::VideoOverlayPainter painter;
    for (const auto& [width, height] : { std::pair { 640, 360 }, std::pair { 1920, 1080 }, std::pair { 480, 800 } }) {
        // One painter serves landscape and portrait sizes in turn, so an image kept from the
        // previous size would fail the size checks.
        const platform::BitmapData& image = painter.paint(video, width, height);
        ASSERT_EQ(image.width(), width);
        ASSERT_EQ(image.height(), height);
        EXPECT_TRUE(image.isOpaque());
        const Channels watch = controlColour(image, VideoOverlay::Control::watchToEnd);
        EXPECT_GT(watch.g, watch.r + 40);
        EXPECT_GT(watch.g, watch.b + 40);
        const Channels late = controlColour(image, VideoOverlay::Control::closeRewardLate);
        // Red and green both well above blue make a yellow or orange tone, which tells this
        // control from the green and red ones.
        EXPECT_GT(late.r, late.b + 80);
        EXPECT_GT(late.g, late.b + 40);
        const Channels fail = controlColour(image, VideoOverlay::Control::fail);
        EXPECT_GT(fail.r, fail.g + 80);
        // The close control's white cross runs through its centre.
        const auto close = VideoOverlay::rectOf(VideoOverlay::Control::close, width, height);
        const Channels cross = channelsAt(image, close.x + close.width / 2, close.y + close.height / 2);
        // Pure white sums to 765; 600 is an average of 200 a channel, so a slightly blended cross
        // still passes.
        EXPECT_GT(cross.r + cross.g + cross.b, 600);
    }
}

TEST(VideoOverlayPainter, AFullScreenAdvertShowsOnlyItsClose)
{
    platform::ManualClock clock;
    platform::Timers timers(clock);
    const VideoOverlay advert(VideoOverlay::Kind::fullScreenAdvert, timers, clock, 0, nullptr);
    platform::VideoOverlayPainter painter;
    const platform::BitmapData& image = painter.paint(advert, 1280, 720);
    const Channels where = controlColour(image, VideoOverlay::Control::watchToEnd);
    // The test above needs green to beat blue by more than 40 at this spot when the button is
    // drawn; under 20 means it is absent.
    EXPECT_LT(where.g, where.b + 20);
    const auto close = VideoOverlay::rectOf(VideoOverlay::Control::close, 1280, 720);
    const Channels cross = channelsAt(image, close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_GT(cross.r + cross.g + cross.b, 600);
}

} // namespace
