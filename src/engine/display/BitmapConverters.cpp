#include "engine/display/BitmapConverters.h"

#include "engine/display/ClipConverter.h"
#include "engine/display/DrawWithQuality.h"

#include "platform/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

[[nodiscard]] bool compareData(const platform::BitmapData& a, const platform::BitmapData& b)
{
    return a.width() == b.width() && a.height() == b.height() && a.equals(b);
}

// Whole part of the scaled extent plus one, so that a fractional far edge still fits.
[[nodiscard]] int imageSide(double extent, double scale)
{
    const double side = std::floor(std::abs(extent * scale) + 1);
    // Checked before the conversion: a side beyond an int, or not a number, would not convert.
    if (!(side <= std::numeric_limits<int>::max()))
        throw platform::Error("cannot make an image " + std::to_string(side) + " pixels a side");
    return static_cast<int>(side);
}

// The near edge of the scaled span: the left (top) edge, or the right (bottom) one when mirrored.
[[nodiscard]] double nearEdge(double start, double extent, double scale)
{
    return scale < 0 ? (start + extent) * scale : start * scale;
}

} // namespace

BitmapFrame convertDisplayObjectToBitmap(const platform::DisplayObject& art, double scaleX, double scaleY)
{
    const platform::Rect bounds = art.getBounds();
    auto image
        = std::make_shared<platform::BitmapData>(imageSide(bounds.width, scaleX), imageSide(bounds.height, scaleY));
    const double offsetX = nearEdge(bounds.x, bounds.width, scaleX);
    const double offsetY = nearEdge(bounds.y, bounds.height, scaleY);
    drawWithQuality(
        *image, art, platform::Matrix { scaleX, 0, 0, scaleY, -offsetX, -offsetY }, platform::RenderQuality::high);
    return BitmapFrame(0, std::move(image), offsetX, offsetY);
}

BitmapFrames convertClipToBitmaps(platform::TimelineClip& clip, double frameRate, double scaleX, double scaleY)
{
    return convertDeepClipToBitmaps(clip, clip, frameRate, scaleX, scaleY);
}

BitmapFrames convertDeepClipToBitmaps(const platform::DisplayObject& container, platform::TimelineClip& clip,
    double frameRate, double scaleX, double scaleY)
{
    return ClipConverter(container, clip, frameRate, scaleX, scaleY).take();
}

ClipConverter::ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
    double scaleX, double scaleY)
    : container(container)
    , clip(clip)
    , frameRate(frameRate)
    , scaleX(scaleX)
    , scaleY(scaleY)
{ }

void ClipConverter::convertNext()
{
    if (done())
        return;
    const int total = clip.totalFrames();
    const int n = next++;
    clip.gotoAndStop(n);
    BitmapFrame rendered = convertDisplayObjectToBitmap(container, scaleX, scaleY);
    rendered.time = (n - 1) / frameRate;
    const bool tested = n > 1 && n < total;
    if (tested && compareData(*rendered.bitmapData, *frames.back().bitmapData)) {
        const BitmapFrame& previous = frames.back();
        if (rendered.offsetX == previous.offsetX && rendered.offsetY == previous.offsetY)
            return;
        rendered.bitmapData = previous.bitmapData;
    }
    frames.push_back(std::move(rendered));
}

BitmapFrames ClipConverter::take()
{
    while (!done())
        convertNext();
    BitmapFrames result(std::move(frames));
    const auto& clipLabels = clip.currentLabels();
    if (!clipLabels.empty()) {
        std::map<std::string, double> labels;
        for (const auto& label : clipLabels)
            labels.emplace(label.name, (label.frame - 1) / frameRate);
        result.labels = std::move(labels);
    }
    return result;
}

} // namespace engine
