#include "display/TvPictureView.h"

#include "platform/Painter.h"
#include "platform/Revision.h"

#include <algorithm>
#include <cmath>

namespace zorvath {

namespace {

// The face's images kept, in images of the whole screen: about one opening of a level. The
// camera's shots, as many as its poses, are all kept.
constexpr double FACE_BUDGET_SCREENS = 24;
// Images of faces not drawn in this many of the last takings (two a frame drawn) are stale.
constexpr std::uint64_t STALE_USES = 1000;
// Larger than any TV on any screen: beyond it the art is drawn itself.
constexpr double MOST_PIXELS = 4096.0 * 4096.0;

// Poses worked out along different sums (a zoom out mirrors the zoom in) come within rounding.
double rounded(double value)
{
    return std::round(value * 1e9) / 1e9;
}

void addPose(std::vector<double>& pose, const platform::DisplayObject& object)
{
    const platform::Matrix m = object.matrix();
    const platform::ColorTransform& ct = object.colorTransform();
    for (const double value : { m.a, m.b, m.c, m.d, m.tx, m.ty, object.alpha(), ct.redMultiplier, ct.greenMultiplier,
             ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset })
        pose.push_back(rounded(value));
    pose.push_back(object.visible() ? 1 : 0);
    if (const auto* clip = dynamic_cast<const platform::TimelineClip*>(&object))
        pose.push_back(clip->currentFrame());
}

bool plain(const platform::DisplayObject& object)
{
    return object.alpha() == 1 && object.colorTransform().isIdentity();
}

} // namespace

TvPictureView::TvPictureView(platform::DisplayObjectContainer& art, platform::TimelineClip& face)
    : art_(art)
    , face_(face)
{
    setMouseEnabled(false);
}

TvPictureView::~TvPictureView() = default;

std::size_t TvPictureView::bytesKept() const
{
    std::size_t bytes = 0;
    for (const Image& image : images_) {
        if (image.pixels)
            bytes += static_cast<std::size_t>(image.pixels->width()) * static_cast<std::size_t>(image.pixels->height())
                * 4;
    }
    return bytes;
}

platform::Rect TvPictureView::contentBounds() const
{
    return art_.boundsInParent();
}

void TvPictureView::prepare() const
{
    // Measuring poses the clips.
    (void)art_.getBounds();
    std::vector<double> shot;
    addPose(shot, art_);
    for (int i = 0; i < art_.numChildren(); ++i) {
        if (art_.getChildAt(i) != &face_)
            addPose(shot, *art_.getChildAt(i));
    }
    std::vector<double> face;
    addPose(face, face_);
    for (int i = 0; i < face_.numChildren(); ++i)
        addPose(face, *face_.getChildAt(i));
    if (shot != shotPose_ || face != facePose_ || revision_ == 0) {
        shotPose_ = std::move(shot);
        facePose_ = std::move(face);
        revision_ = platform::nextRevision();
    }
}

void TvPictureView::paintContent(platform::Painter& painter) const
{
    const platform::Matrix toDevice = painter.matrix().concat(art_.matrix());
    const bool drawable = painter.colorTransform().isIdentity() && plain(art_) && plain(face_) && art_.numChildren() > 0
        && art_.getChildAt(art_.numChildren() - 1) == &face_;
    const platform::Rect area = toDevice.mapRect(art_.getBounds());
    if (!drawable || !(area.width * area.height <= MOST_PIXELS)) {
        platform::ColorTransform own = art_.colorTransform();
        own.alphaMultiplier *= art_.alpha();
        painter.drawContent(art_, toDevice, painter.colorTransform().concat(own));
        return;
    }
    if (!(toDevice == device_) || painter.quality() != quality_) {
        images_.clear();
        device_ = toDevice;
        quality_ = painter.quality();
    }
    const std::uint64_t firstUse = uses_ + 1;
    const Image& shot = image(false, shotPose_, toDevice, quality_);
    const Image* face = face_.visible() ? &image(true, facePose_, toDevice, quality_) : nullptr;
    drop(firstUse, FACE_BUDGET_SCREENS * area.width * area.height * 4);
    for (const Image* drawn : { &shot, face }) {
        if (drawn != nullptr && drawn->pixels)
            painter.paintImageOnPixels(*drawn->pixels, drawn->left, drawn->top);
    }
}

const TvPictureView::Image& TvPictureView::image(
    bool face, const std::vector<double>& pose, const platform::Matrix& toDevice, platform::RenderQuality quality) const
{
    const std::uint64_t use = ++uses_;
    for (Image& kept : images_) {
        if (kept.face == face && kept.pose == pose) {
            kept.used = use;
            return kept;
        }
    }

    platform::Rect bounds;
    if (face) {
        bounds = face_.boundsInParent();
    } else {
        for (int i = 0; i < art_.numChildren(); ++i) {
            const platform::DisplayObject& part = *art_.getChildAt(i);
            if (&part != &face_ && part.visible())
                bounds = bounds.united(part.boundsInParent());
        }
    }
    Image made { face, pose, nullptr, 0, 0, use };
    const platform::Rect area = toDevice.mapRect(bounds);
    if (!area.isEmpty()) {
        // A pixel the drawing only grazes is touched by smoothing all the same.
        made.left = static_cast<int>(std::floor(area.x)) - 1;
        made.top = static_cast<int>(std::floor(area.y)) - 1;
        const int width = static_cast<int>(std::ceil(area.right())) + 1 - made.left;
        const int height = static_cast<int>(std::ceil(area.bottom())) + 1 - made.top;
        made.pixels = std::make_shared<platform::BitmapData>(width, height);
        const platform::Matrix toImage = platform::Matrix::translation(-made.left, -made.top).concat(toDevice);
        if (face) {
            made.pixels->draw(face_, toImage.concat(face_.matrix()), quality);
        } else {
            const bool faceShown = face_.visible();
            face_.setVisible(false);
            made.pixels->draw(art_, toImage, quality);
            face_.setVisible(faceShown);
        }
    }
    images_.push_back(std::move(made));
    return images_.back();
}

void TvPictureView::drop(std::uint64_t firstUse, double budgetBytes) const
{
    auto bytesOf = [](const Image& image) {
        return image.pixels ? static_cast<double>(image.pixels->width()) * image.pixels->height() * 4 : 0.0;
    };
    double faceBytes = 0;
    for (const Image& image : images_)
        faceBytes += image.face ? bytesOf(image) : 0;
    while (faceBytes > budgetBytes) {
        // The stale go first, the oldest of them; then the latest but those drawn now: a
        // sequence longer than the budget keeps its first images instead of losing every one
        // before it comes round again.
        auto victim = images_.end();
        for (auto image = images_.begin(); image != images_.end(); ++image) {
            if (!image->face || image->used >= firstUse)
                continue;
            const bool stale = uses_ - image->used > STALE_USES;
            if (victim == images_.end()) {
                victim = image;
                continue;
            }
            const bool victimStale = uses_ - victim->used > STALE_USES;
            if (stale != victimStale ? stale : (stale ? image->used < victim->used : image->used > victim->used))
                victim = image;
        }
        if (victim == images_.end())
            return;
        faceBytes -= bytesOf(*victim);
        images_.erase(victim);
    }
}

} // namespace zorvath
