/*
 * Creates catalogue art by name, reads its frame labels and draws it into bitmaps whose pixels the
 * tests can inspect. The fullest check steps a clip through its frames, sizes an image to the
 * bounds of each and counts the painted pixels. Drawing uses whatever frame the clip was left on,
 * so gotoAndStop has to come before a render.
 */
#pragma once

#include "art/ArtCatalogue.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Shared checks of the machine, pitch, ball and button art tests.
namespace zorvath::art::checks {

inline std::unique_ptr<platform::DisplayObject> create(const std::string& name)
{
    return ArtCatalogue::standard().create(name);
}

inline platform::TimelineClip& asClip(platform::DisplayObject& object)
{
    // The pointer cast gives null on a mismatch, which becomes an exception with a readable
    // message. The returned reference owns nothing, so the created object must outlive it.
    auto* clip = dynamic_cast<platform::TimelineClip*>(&object);
    if (clip == nullptr)
        throw std::runtime_error("not a timeline clip");
    return *clip;
}

inline std::vector<std::string> labelNames(const platform::TimelineClip& clip)
{
    std::vector<std::string> names;
    for (const auto& label : clip.currentLabels())
        names.push_back(label.name);
    return names;
}

inline int labelFrame(const platform::TimelineClip& clip, const std::string& name)
{
    for (const auto& label : clip.currentLabels()) {
        if (label.name == name)
            return label.frame;
    }
    // Frames count from 1, so -1 cannot be mistaken for a real one.
    return -1;
}

// The object drawn with its registration point at `origin` (pixels) and the given scale, into an
// image of the given size.
inline std::unique_ptr<platform::BitmapData> renderWith(
    const platform::DisplayObject& object, const platform::Matrix& matrix, int width, int height)
{
    auto image = std::make_unique<platform::BitmapData>(width, height);
    image->draw(object, matrix, platform::RenderQuality::high);
    return image;
}

inline std::unique_ptr<platform::BitmapData> renderAt(
    const platform::DisplayObject& object, double scale, double originX, double originY, int width, int height)
{
    // A point p lands on pixel p * scale + origin: at scale 4 and origin 100, x = 5 is drawn at
    // 120.
    return renderWith(object, platform::Matrix { scale, 0, 0, scale, originX, originY }, width, height);
}

// The object's current frame drawn tightly round its bounds.
inline std::unique_ptr<platform::BitmapData> renderBounds(const platform::DisplayObject& object, double scale)
{
    const platform::Rect bounds = object.getBounds();
    // Rounding up and adding 2 leaves a pixel of margin on both sides: a width of 10.2 at scale
    // 2.6 is 26.52, so the image is 29 wide.
    const int width = std::max(1, static_cast<int>(std::ceil(bounds.width * scale)) + 2);
    const int height = std::max(1, static_cast<int>(std::ceil(bounds.height * scale)) + 2);
    // Moves the left and top edges of the bounds to pixel 1. With bounds.x = -5 and scale 2 the
    // origin is 11, and -5 * 2 + 11 = 1.
    return renderAt(object, scale, 1 - bounds.x * scale, 1 - bounds.y * scale, width, height);
}

inline int paintedPixels(const platform::BitmapData& image)
{
    // Any alpha above zero counts, so faint antialiased edges are included.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.getPixel32(x, y) >> 24) > 0 ? 1 : 0;
    }
    return count;
}

inline std::uint32_t alphaOf(std::uint32_t argb)
{
    return argb >> 24;
}

inline std::uint32_t channel(std::uint32_t argb, int shift)
{
    // Shift 16 gives red, 8 green and 0 blue; for 0xFF336699, shift 8 gives 0x66.
    return (argb >> shift) & 0xFF;
}

// Every frame (or only those listed) draws something at the scale, except the frames meant empty.
inline void expectRendersEveryFrame(const std::string& name, double scale, const std::vector<int>& emptyFrames = {})
{
    auto object = create(name);
    auto* clip = dynamic_cast<platform::TimelineClip*>(object.get());
    // Art that is not a timeline clip is checked as a single frame.
    const int total = clip != nullptr ? clip->totalFrames() : 1;
    for (int frame = 1; frame <= total; ++frame) {
        if (clip != nullptr)
            clip->gotoAndStop(frame);
        const bool meantEmpty = std::find(emptyFrames.begin(), emptyFrames.end(), frame) != emptyFrames.end();
        const platform::Rect bounds = object->getBounds();
        if (meantEmpty) {
            EXPECT_TRUE(bounds.isEmpty()) << name << " frame " << frame;
            continue;
        }
        // A failure here ends the loop, while a frame with no painted pixels is reported and the
        // later frames still run.
        ASSERT_FALSE(bounds.isEmpty()) << name << " frame " << frame;
        EXPECT_GT(paintedPixels(*renderBounds(*object, scale)), 0) << name << " frame " << frame << " at " << scale;
    }
}

} // namespace zorvath::art::checks
