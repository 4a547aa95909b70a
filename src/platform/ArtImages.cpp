/*
 * Draws vector art from cached raster images. keyFor() rounds the drawn size to whole steps,
 * imageArea() gives the pixel box for that key, and image() finds or renders the picture.
 * ArtFromImages::placed() chains the first two to decide whether an image can stand in for the
 * art; painting and the painted area both follow that decision, and fall back to the vector art
 * when there is none.
 */
#include "platform/ArtImages.h"

#include "platform/Painter.h"
#include "platform/Revision.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// Room for the smoothing of edges that only graze a pixel.
constexpr double MARGIN = 1;

} // namespace

ArtImages::ArtImages(std::unique_ptr<DisplayObject> art, double step, std::size_t budgetBytes)
    : art_(std::move(art))
    , bounds_(art_->getBounds())
    , step_(step)
    , budget_(budgetBytes)
{ }

std::optional<ArtImages::Key> ArtImages::keyFor(double a, double d, RenderQuality quality, double largest) const
{
    const double across = a * bounds_.width;
    const double down = d * bounds_.height;
    // Written as a negated test so that NaN fails too; a mirrored scale gives a negative size and
    // is refused as well.
    if (!(across > 0 && down > 0 && across <= largest && down <= largest))
        return std::nullopt;
    // With a step of 4, art 100 wide at scale 0.33 covers 33 pixels, gives lround(8.25) = 8 steps,
    // and is rendered 32 wide.
    const Key key { static_cast<int>(std::lround(across / step_)), static_cast<int>(std::lround(down / step_)),
        quality };
    if (key.across == 0 || key.down == 0)
        return std::nullopt;
    return key;
}

Rect ArtImages::imageArea(const Key& key) const
{
    const double a = scaleAcross(key);
    const double d = scaleDown(key);
    // Rounded outwards, so a partly covered pixel is kept: bounds from -10.5 to 20.2 at scale 1
    // give left -12 and right 22, a box 34 wide.
    const double left = std::floor(bounds_.x * a) - MARGIN;
    const double top = std::floor(bounds_.y * d) - MARGIN;
    const double right = std::ceil(bounds_.right() * a) + MARGIN;
    const double bottom = std::ceil(bounds_.bottom() * d) + MARGIN;
    return Rect { left, top, right - left, bottom - top };
}

const BitmapData& ArtImages::image(const Key& key)
{
    ++uses_;
    if (auto found = images_.find(key); found != images_.end()) {
        found->second.lastUse = uses_;
        return *found->second.image;
    }
    const Rect area = imageArea(key);
    auto image = std::make_unique<BitmapData>(static_cast<int>(area.width), static_cast<int>(area.height));
    // The translation moves the box's top-left corner, margin included, to pixel 0, 0.
    image->draw(*art_, Matrix { scaleAcross(key), 0, 0, scaleDown(key), -area.x, -area.y }, key.quality);
    const std::size_t size = static_cast<std::size_t>(image->width()) * static_cast<std::size_t>(image->height()) * 4;
    // An image larger than the whole budget empties the cache and is still kept, so the returned
    // reference holds until a later call drops the image.
    while (!images_.empty() && bytes_ + size > budget_)
        dropLeastRecent();
    bytes_ += size;
    ++rendered_;
    return *images_.emplace(key, Kept { std::move(image), uses_ }).first->second.image;
}

void ArtImages::dropLeastRecent()
{
    auto oldest = images_.begin();
    for (auto it = images_.begin(); it != images_.end(); ++it) {
        if (it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    }
    const BitmapData& image = *oldest->second.image;
    bytes_ -= static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
    images_.erase(oldest);
}

ArtFromImages::ArtFromImages(std::shared_ptr<ArtImages> images, double largest)
    : images_(std::move(images))
    , largest_(largest)
    , revision_(nextRevision())
{ }

std::optional<ArtFromImages::Placed> ArtFromImages::placed(const Matrix& toDevice, RenderQuality quality) const
{
    // Rotation and skew cannot be had by copying pixels, so they take the vector path.
    if (toDevice.b != 0 || toDevice.c != 0)
        return std::nullopt;
    const std::optional<ArtImages::Key> key = images_->keyFor(toDevice.a, toDevice.d, quality, largest_);
    if (!key)
        return std::nullopt;
    const Rect area = images_->imageArea(*key);
    const double left = std::round(toDevice.tx) + area.x;
    const double top = std::round(toDevice.ty) + area.y;
    // Half of int's range leaves room to add a width without overflow; the test below also refuses
    // NaN and infinity.
    constexpr double LIMIT = std::numeric_limits<int>::max() / 2;
    if (!(std::abs(left) < LIMIT && std::abs(top) < LIMIT))
        return std::nullopt;
    return Placed { *key, static_cast<int>(left), static_cast<int>(top) };
}

void ArtFromImages::paintContent(Painter& painter) const
{
    const std::optional<Placed> at = placed(painter.matrix(), painter.quality());
    if (!at) {
        painter.drawContent(images_->art(), painter.matrix(), painter.colorTransform());
        return;
    }
    painter.paintImageOnPixels(images_->image(at->key), at->left, at->top);
}

std::optional<Rect> ArtFromImages::paintedArea(const Matrix& toDevice) const
{
    // Where the images lie does not depend on the quality they are rendered at.
    const std::optional<Placed> at = placed(toDevice, RenderQuality::medium);
    if (!at)
        return toDevice.mapRect(images_->artBounds());
    const Rect area = images_->imageArea(at->key);
    return Rect { static_cast<double>(at->left), static_cast<double>(at->top), area.width, area.height };
}

} // namespace platform
