#pragma once

#include "engine/display/BitmapFrame.h"
#include "engine/display/BitmapFrames.h"
#include "platform/DisplayObject.h"
#include "platform/TimelineClip.h"

namespace engine {

class FramePacking;

// Renders the art once at high quality into an image one pixel larger each way than the whole
// pixels its scaled bounds cover. A negative scale renders the art mirrored: the image is sized
// by the magnitude and the offsets are those of the mirrored bounds, so the art still fills it.
[[nodiscard]] BitmapFrame convertDisplayObjectToBitmap(
    const platform::DisplayObject& art, double scaleX = 1, double scaleY = 1);
// Only the part of the art within `area` of its own space: art larger than any screen that shows it.
[[nodiscard]] BitmapFrame convertDisplayObjectToBitmap(
    const platform::DisplayObject& art, double scaleX, double scaleY, const platform::Rect& area);

// The same, kept in as little memory as it can be by `packing`.
[[nodiscard]] BitmapFrame renderPackedStill(
    const platform::DisplayObject& art, double scaleX, double scaleY, FramePacking& packing);
[[nodiscard]] BitmapFrame renderPackedStill(const platform::DisplayObject& art, double scaleX, double scaleY,
    const platform::Rect& area, FramePacking& packing);

// All of `area` of the art's space: the art drawn over `under`, an image rendered at the same
// scale and placed by the same registration point, copied on whole pixels. Where the area starts
// on whole pixels of the screen, it shows as the art drawn over that image there.
[[nodiscard]] BitmapFrame renderPackedStillOver(const BitmapFrame& under, const platform::DisplayObject& art,
    double scaleX, double scaleY, const platform::Rect& area, FramePacking& packing);

// Whether the art holds a text field.
[[nodiscard]] bool holdsText(const platform::DisplayObject& art);

// One entry per distinct frame, starting at (frame - 1) / frameRate. A frame identical in
// pixels to the previous entry is merged into it (or shares its image when only its offsets
// differ); the last frame always gets an entry of its own. The clip is left on its last frame.
[[nodiscard]] BitmapFrames convertClipToBitmaps(
    platform::TimelineClip& clip, double frameRate, double scaleX = 1, double scaleY = 1);

// As convertClipToBitmaps, stepping `clip` but rendering the whole of `container` around it.
[[nodiscard]] BitmapFrames convertDeepClipToBitmaps(const platform::DisplayObject& container,
    platform::TimelineClip& clip, double frameRate, double scaleX = 1, double scaleY = 1);

} // namespace engine
