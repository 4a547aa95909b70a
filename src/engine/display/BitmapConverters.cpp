/*
 * Renders display art into images, once for a still or frame by frame for a clip. Both go through
 * one step that sizes the image, shifts the art so its near corner falls on the image's origin,
 * and returns the offset that puts it back. A clip converter visits frames in a spread order but
 * stores them by frame number, so converters sharing out a clip can pass their frames to one of
 * them. Taking the result then merges equal neighbours into a timed sequence.
 */
#include "engine/display/BitmapConverters.h"

#include "engine/display/ClipConverter.h"
#include "engine/display/DrawWithQuality.h"
#include "engine/display/FramePacking.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/TextField.h"
#include "platform/TiledImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The sizes are compared first, so the pixels are compared only between images of one size.
[[nodiscard]] bool compareData(const platform::BitmapData& a, const platform::BitmapData& b)
{
    return a.width() == b.width() && a.height() == b.height() && a.equals(b);
}

// Whole part of the scaled extent plus one, so that a fractional far edge still fits.
[[nodiscard]] int imageSide(double extent, double scale)
{
    // An extent of 10.2 at scale 1 gives 11, and so does 10; an extent of 0 gives 1, so even empty
    // art gets an image.
    const double side = std::floor(std::abs(extent * scale) + 1);
    // Checked before the conversion: a side beyond an int, or not a number, would not convert.
    if (!(side <= std::numeric_limits<int>::max()))
        throw platform::Error("cannot make an image " + std::to_string(side) + " pixels a side");
    return static_cast<int>(side);
}

// The near edge of the scaled span: the left (top) edge, or the right (bottom) one when mirrored.
[[nodiscard]] double nearEdge(double start, double extent, double scale)
{
    // A span from 10 to 30 at scale -2 runs from -60 to -20, so its near edge is -60, which comes
    // from the far end of the unscaled span.
    return scale < 0 ? (start + extent) * scale : start * scale;
}

// The art within `bounds` of its own space, rendered at its scale, over `under` where given.
BitmapFrame renderBounds(const platform::DisplayObject& art, const platform::Rect& bounds, double scaleX, double scaleY,
    const BitmapFrame* under = nullptr)
{
    // The start time stays 0 here; convertNext sets the real one for a clip's frame.
    auto image
        = std::make_shared<platform::BitmapData>(imageSide(bounds.width, scaleX), imageSide(bounds.height, scaleY));
    const double offsetX = nearEdge(bounds.x, bounds.width, scaleX);
    const double offsetY = nearEdge(bounds.y, bounds.height, scaleY);
    if (under != nullptr) {
        // Image to image: no display object is made off the display's thread.
        const double x = std::round(under->offsetX - offsetX);
        // The shift from the new image's corner to that of the one beneath, rounded so its pixels
        // are copied and not resampled: offsets of -5 beneath and -12.4 here differ by 7.4, so it
        // is drawn at 7.
        const double y = std::round(under->offsetY - offsetY);
        if (under->tiles) {
            for (const platform::TiledImage::Piece& piece : under->tiles->pieces)
                drawWithQuality(*image, *piece.image, platform::Matrix::translation(x + piece.x, y + piece.y),
                    platform::RenderQuality::high);
        } else if (under->bitmapData) {
            drawWithQuality(
                *image, *under->bitmapData, platform::Matrix::translation(x, y), platform::RenderQuality::high);
        }
    }
    // Drawn after the image beneath so that it lies on top. Taking the offset away moves the near
    // corner to pixel 0: with a near edge of -60 at scale -2, the point 30 lands on 0 and the
    // point 10 on 40.
    drawWithQuality(
        *image, art, platform::Matrix { scaleX, 0, 0, scaleY, -offsetX, -offsetY }, platform::RenderQuality::high);
    return BitmapFrame(0, std::move(image), offsetX, offsetY);
}

// The art's bounds within `area` of its own space.
platform::Rect boundsWithin(const platform::DisplayObject& art, const platform::Rect& area)
{
    const platform::Rect bounds = art.getBounds();
    const double left = std::max(bounds.x, area.x);
    const double top = std::max(bounds.y, area.y);
    const double right = std::min(bounds.right(), area.right());
    const double bottom = std::min(bounds.bottom(), area.bottom());
    // Where the two do not meet, the extent is held at 0: art from 0 to 50 and an area from 60
    // would give -10, whose magnitude imageSide would take for a real size.
    return platform::Rect { left, top, std::max(0.0, right - left), std::max(0.0, bottom - top) };
}

BitmapFrame packedStill(BitmapFrame rendered, FramePacking& packing)
{
    // Packing works on whole sequences, so the still passes through it as a sequence of one entry.
    BitmapFrames frames({ std::move(rendered) });
    packing.pack(frames);
    return std::move(frames.frames.front());
}

} // namespace

BitmapFrame convertDisplayObjectToBitmap(const platform::DisplayObject& art, double scaleX, double scaleY)
{
    return renderBounds(art, art.getBounds(), scaleX, scaleY);
}

BitmapFrame convertDisplayObjectToBitmap(
    const platform::DisplayObject& art, double scaleX, double scaleY, const platform::Rect& area)
{
    return renderBounds(art, boundsWithin(art, area), scaleX, scaleY);
}

BitmapFrame renderPackedStill(const platform::DisplayObject& art, double scaleX, double scaleY, FramePacking& packing)
{
    return packedStill(convertDisplayObjectToBitmap(art, scaleX, scaleY), packing);
}

BitmapFrame renderPackedStill(
    const platform::DisplayObject& art, double scaleX, double scaleY, const platform::Rect& area, FramePacking& packing)
{
    return packedStill(convertDisplayObjectToBitmap(art, scaleX, scaleY, area), packing);
}

BitmapFrame renderPackedStillOver(const BitmapFrame& under, const platform::DisplayObject& art, double scaleX,
    double scaleY, const platform::Rect& area, FramePacking& packing)
{
    // All of the area, where the image beneath shows too, so that it starts where the area does.
    return packedStill(renderBounds(art, area, scaleX, scaleY, &under), packing);
}

// Searches the art and its descendants depth first and ends at the first text field; a container
// without children holds none.
bool holdsText(const platform::DisplayObject& art)
{
    if (dynamic_cast<const platform::TextField*>(&art) != nullptr)
        return true;
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&art);
    if (container == nullptr)
        return false;
    for (int i = 0; i < container->numChildren(); ++i) {
        if (holdsText(*container->getChildAt(i)))
            return true;
    }
    return false;
}

BitmapFrames convertClipToBitmaps(platform::TimelineClip& clip, double frameRate, double scaleX, double scaleY)
{
    return convertDeepClipToBitmaps(clip, clip, frameRate, scaleX, scaleY);
}

BitmapFrames convertDeepClipToBitmaps(const platform::DisplayObject& container, platform::TimelineClip& clip,
    double frameRate, double scaleX, double scaleY)
{
    // A single converter with no share and no packing: take() renders each frame within this call
    // and compares neighbours by their pixels.
    return ClipConverter(container, clip, frameRate, scaleX, scaleY).take();
}

namespace {

// 1, then each gap between frames already in the order halved in turn, the last frame last:
// the frames rendered so far are spread over the clip at every point.
std::vector<int> spreadOrder(int total)
{
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(std::max(total, 0)));
    if (total < 1)
        return order;
    // For 9 frames the order is 1, 5, 3, 7, 2, 4, 6, 8, 9. Each middle lies strictly inside its
    // gap, so no frame comes twice.
    order.push_back(1);
    std::vector<std::pair<int, int>> gaps { { 1, total } };
    while (!gaps.empty()) {
        std::vector<std::pair<int, int>> halves;
        for (const auto& [low, high] : gaps) {
            // Neighbouring frames have nothing between them; dropping such gaps is what ends the
            // outer loop.
            if (high - low < 2)
                continue;
            const int middle = low + (high - low) / 2;
            order.push_back(middle);
            halves.emplace_back(low, middle);
            halves.emplace_back(middle, high);
        }
        gaps = std::move(halves);
    }
    // Coming last, it also leaves the clip on its final frame once an unsplit converter has run
    // through.
    if (total > 1)
        order.push_back(total);
    return order;
}

} // namespace

// There is one slot for each frame of the clip, found by frame number less one. Members are
// initialized in the order they are declared, so `order` must be declared before `rendered`.
ClipConverter::ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
    double scaleX, double scaleY)
    : container(container)
    , clip(clip)
    , frameRate(frameRate)
    , scaleX(scaleX)
    , scaleY(scaleY)
    , order(spreadOrder(clip.totalFrames()))
    , rendered(order.size())
{ }

ClipConverter::ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
    double scaleX, double scaleY, int part, int parts, FramePacking* framePacking, FramePacking::Form packedForm)
    : ClipConverter(container, clip, frameRate, scaleX, scaleY)
{
    packing = framePacking;
    form = packedForm;
    // Checked before the loop below, which would not advance with a step of 0.
    if (parts < 1 || part < 0 || part >= parts)
        throw platform::Error(
            "a clip cannot be split into part " + std::to_string(part) + " of " + std::to_string(parts));
    std::vector<int> own;
    // Every `parts`-th entry, so each share is spread over the clip too: of 9 frames in 2 parts,
    // part 0 takes 1, 3, 2, 6, 9 and part 1 takes 5, 7, 4, 8. The slots still cover the whole
    // clip, which lets adopt() fill in the rest.
    for (std::size_t i = static_cast<std::size_t>(part); i < order.size(); i += static_cast<std::size_t>(parts))
        own.push_back(order[i]);
    order = std::move(own);
}

bool ClipConverter::samePicture(const BitmapFrame& a, const BitmapFrame& b) const
{
    // Packed, equal pixels are one shared image.
    if (packing != nullptr)
        return a.bitmapData == b.bitmapData && a.tiles == b.tiles && a.compressed == b.compressed;
    // Without packing each frame still has its whole image, so neither pointer is null here.
    return compareData(*a.bitmapData, *b.bitmapData);
}

// Fills the empty slots from another converter of the same clip, keeping frames already rendered
// here. Lengths must match because slots are paired by index, and packing must match because
// samePicture then compares shared images and not pixels.
void ClipConverter::adopt(ClipConverter& other)
{
    if (other.rendered.size() != rendered.size())
        throw platform::Error("the frames of a clip of another length cannot be adopted");
    if (other.packing != packing || other.form != form)
        throw platform::Error("frames packed otherwise cannot be adopted");
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i] && other.rendered[i]) {
            rendered[i] = std::move(other.rendered[i]);
            // An optional that was moved from still counts as holding a value, so the slot is
            // emptied explicitly.
            other.rendered[i].reset();
        }
    }
}

void ClipConverter::convertNext()
{
    if (done())
        return;
    // The place in the order advances before rendering, so a frame whose rendering throws is not
    // tried again and take() reports it missing.
    const int n = order[next++];
    clip.gotoAndStop(n);
    BitmapFrame frame = convertDisplayObjectToBitmap(container, scaleX, scaleY);
    // Frame 1 starts at 0, and frame 7 at 30 frames a second starts at 0.2.
    frame.time = (n - 1) / frameRate;
    if (packing != nullptr)
        packing->packFrame(frame, form);
    rendered[static_cast<std::size_t>(n - 1)] = std::move(frame);
}

// Renders what is left of this converter's own share; the other shares must have been adopted
// before. The slots are given up, so a second call returns no frames.
BitmapFrames ClipConverter::take()
{
    while (!done())
        convertNext();
    // A frame equal in pixels to the one kept before it lengthens that one, or shares its image
    // where it stands elsewhere; the first and last frames are always kept.
    std::vector<BitmapFrame> frames;
    const int total = static_cast<int>(rendered.size());
    if (std::any_of(rendered.begin(), rendered.end(), [](const auto& frame) { return !frame.has_value(); }))
        throw platform::Error("a frame of the clip was neither rendered nor adopted");
    for (int n = 1; n <= total; ++n) {
        BitmapFrame& frame = *rendered[static_cast<std::size_t>(n - 1)];
        // BitmapAnimation completes a play on reaching the last entry, so that entry must start
        // where the last frame does. At 10 frames a second, pictures A A B B B keep frames 1, 3
        // and 5, at 0, 0.2 and 0.4; merging frame 5 would end the play at 0.2.
        const bool tested = n > 1 && n < total;
        // Compared with the last entry kept, as the slot before may have been moved from.
        if (tested && samePicture(frame, frames.back())) {
            const BitmapFrame& previous = frames.back();
            if (frame.offsetX == previous.offsetX && frame.offsetY == previous.offsetY)
                continue;
            // All three are taken over, since a packed picture may be held in any one of these
            // forms.
            frame.bitmapData = previous.bitmapData;
            frame.tiles = previous.tiles;
            frame.compressed = previous.compressed;
        }
        frames.push_back(std::move(frame));
    }
    rendered.clear();
    BitmapFrames result(std::move(frames));
    result.packed = packing != nullptr;
    const auto& clipLabels = clip.currentLabels();
    if (!clipLabels.empty()) {
        std::map<std::string, double> labels;
        // Uses the same formula as the frames' start times. A label on a merged frame still works:
        // 0.3 in the example above falls in the entry starting at 0.2. Of labels with the same
        // name, the first is kept.
        for (const auto& label : clipLabels)
            labels.emplace(label.name, (label.frame - 1) / frameRate);
        result.labels = std::move(labels);
    }
    return result;
}

} // namespace engine
