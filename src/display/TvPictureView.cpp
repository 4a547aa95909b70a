#include "display/TvPictureView.h"

#include "engine/display/BitmapFrame.h"
#include "platform/Painter.h"
#include "platform/Revision.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <unordered_map>

namespace zorvath {

namespace {

// The face's images kept, in images of the whole screen: about one opening of a level. Once
// poses are asked for ahead, those are kept besides, and the budget need only hold the faces
// shown between openings. The camera's shots, as many as its poses, are all kept.
constexpr double FACE_BUDGET_SCREENS = 24;
constexpr double FACE_BUDGET_SCREENS_BESIDE_AHEAD = 4;
// Images of faces not drawn in this many of the last takings (two a frame drawn) are stale.
constexpr std::uint64_t STALE_USES = 1000;
// Larger than any TV on any screen: beyond it the art is drawn itself.
constexpr double MOST_PIXELS = 4096.0 * 4096.0;

// Poses worked out along different sums (a zoom out mirrors the zoom in) come within rounding.
double rounded(double value)
{
    return std::round(value * 1e9) / 1e9;
}

void addPose(std::vector<double>& pose, const platform::DisplayObject& object, bool withFrame = true)
{
    const platform::Matrix m = object.matrix();
    const platform::ColorTransform& ct = object.colorTransform();
    for (const double value : { m.a, m.b, m.c, m.d, m.tx, m.ty, object.alpha(), ct.redMultiplier, ct.greenMultiplier,
             ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset })
        pose.push_back(rounded(value));
    pose.push_back(object.visible() ? 1 : 0);
    const auto* clip = dynamic_cast<const platform::TimelineClip*>(&object);
    if (clip != nullptr && withFrame)
        pose.push_back(clip->currentFrame());
}

// The poses of the art's shot and of its face, measured: measuring poses the clips.
std::vector<double> shotPoseOf(
    const platform::DisplayObjectContainer& art, const platform::DisplayObject& face, bool partsDrawnOnce)
{
    (void)art.getBounds();
    std::vector<double> shot;
    addPose(shot, art, !partsDrawnOnce);
    for (int i = 0; i < art.numChildren(); ++i) {
        if (art.getChildAt(i) != &face)
            addPose(shot, *art.getChildAt(i));
    }
    return shot;
}

std::vector<double> facePoseOf(const platform::DisplayObjectContainer& face)
{
    std::vector<double> pose;
    addPose(pose, face);
    for (int i = 0; i < face.numChildren(); ++i)
        addPose(pose, *face.getChildAt(i));
    return pose;
}

bool plain(const platform::DisplayObject& object)
{
    return object.alpha() == 1 && object.colorTransform().isIdentity();
}

std::size_t bytesOf(const platform::BitmapData& image)
{
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
}

} // namespace

TvPictureView::TvPictureView(platform::DisplayObjectContainer& art, platform::TimelineClip& face, bool partsDrawnOnce)
    : art_(art)
    , face_(face)
    , partsDrawnOnce_(partsDrawnOnce)
{
    setMouseEnabled(false);
}

TvPictureView::~TvPictureView()
{
    stopAhead();
}

void TvPictureView::setTwin(std::unique_ptr<platform::TimelineClip> twin, std::string tinted)
{
    stopAhead();
    twin_ = std::move(twin);
    twinFace_ = twin_ && twin_->numChildren() > 0
        ? dynamic_cast<platform::TimelineClip*>(twin_->getChildAt(twin_->numChildren() - 1))
        : nullptr;
    tinted_ = std::move(tinted);
}

std::size_t TvPictureView::bytesKept() const
{
    std::unordered_map<const void*, std::size_t> distinct;
    auto count = [&](const Image& image) {
        if (image.pixels)
            distinct.emplace(image.pixels.get(), bytesOf(*image.pixels));
        else if (image.tiles)
            distinct.emplace(image.tiles.get(), image.tiles->byteSize());
    };
    for (const Image& image : images_)
        count(image);
    {
        const std::lock_guard lock(madeMutex_);
        for (const Image& image : madeAhead_)
            count(image);
    }
    std::size_t bytes = 0;
    for (const auto& [image, size] : distinct)
        bytes += size;
    return bytes;
}

platform::Rect TvPictureView::contentBounds() const
{
    return art_.boundsInParent();
}

void TvPictureView::prepare() const
{
    std::vector<double> shot = shotPoseOf(art_, face_, partsDrawnOnce_);
    std::vector<double> face = facePoseOf(face_);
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
    if (!drawn_ || !(toDevice == device_) || painter.quality() != quality_) {
        // What was made ahead for other pixels is of no use: it is made again for these.
        stopAhead();
        madeAhead_.clear();
        images_.clear();
        drawn_ = true;
        device_ = toDevice;
        quality_ = painter.quality();
        startAhead();
    }
    const std::uint64_t firstUse = uses_ + 1;
    const Image& shot = image(false, shotPose_, toDevice, quality_);
    const Image* face = face_.visible() ? &image(true, facePose_, toDevice, quality_) : nullptr;
    const double budget = askedAhead_ ? FACE_BUDGET_SCREENS_BESIDE_AHEAD : FACE_BUDGET_SCREENS;
    drop(firstUse, budget * area.width * area.height * 4);
    for (const Image* drawn : { &shot, face }) {
        if (drawn == nullptr)
            continue;
        if (drawn->pixels) {
            painter.paintImageOnPixels(*drawn->pixels, drawn->left, drawn->top);
        } else if (drawn->tiles) {
            for (const platform::TiledImage::Piece& piece : drawn->tiles->pieces)
                painter.paintImageOnPixels(*piece.image, drawn->left + piece.x, drawn->top + piece.y);
        }
    }
}

namespace {

// The image of the art's shot (the face hidden) or of its face as they are posed now, on the
// pixels `toDevice` gives the art, packed.
void render(platform::DisplayObjectContainer& art, platform::TimelineClip& face, bool ofFace,
    const platform::Matrix& toDevice, platform::RenderQuality quality, engine::FramePacking& packing,
    std::shared_ptr<platform::BitmapData>& pixels, std::shared_ptr<const platform::TiledImage>& tiles, int& left,
    int& top)
{
    platform::Rect bounds;
    if (ofFace) {
        bounds = face.boundsInParent();
    } else {
        for (int i = 0; i < art.numChildren(); ++i) {
            const platform::DisplayObject& part = *art.getChildAt(i);
            if (&part != &face && part.visible())
                bounds = bounds.united(part.boundsInParent());
        }
    }
    const platform::Rect area = toDevice.mapRect(bounds);
    if (area.isEmpty())
        return;
    // A pixel the drawing only grazes is touched by smoothing all the same.
    left = static_cast<int>(std::floor(area.x)) - 1;
    top = static_cast<int>(std::floor(area.y)) - 1;
    const int width = static_cast<int>(std::ceil(area.right())) + 1 - left;
    const int height = static_cast<int>(std::ceil(area.bottom())) + 1 - top;
    auto made = std::make_shared<platform::BitmapData>(width, height);
    const platform::Matrix toImage = platform::Matrix::translation(-left, -top).concat(toDevice);
    if (ofFace) {
        made->draw(face, toImage.concat(face.matrix()), quality);
    } else {
        const bool faceShown = face.visible();
        face.setVisible(false);
        made->draw(art, toImage, quality);
        face.setVisible(faceShown);
    }
    engine::BitmapFrame frame { 0, std::move(made), 0, 0 };
    packing.packFrame(frame);
    pixels = std::move(frame.bitmapData);
    tiles = std::move(frame.tiles);
}

} // namespace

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
    {
        const std::lock_guard lock(madeMutex_);
        for (auto made = madeAhead_.begin(); made != madeAhead_.end(); ++made) {
            if (made->face == face && made->pose == pose) {
                made->used = use;
                images_.splice(images_.end(), madeAhead_, made);
                return images_.back();
            }
        }
    }

    Image made { face, pose, nullptr, nullptr, 0, 0, use, false };
    const std::vector<std::vector<double>>& wanted = wanted_[face ? 1 : 0];
    made.wanted = std::find(wanted.begin(), wanted.end(), pose) != wanted.end();
    render(art_, face_, face, toDevice, quality, packing_, made.pixels, made.tiles, made.left, made.top);
    ++madeWhenShown_;

    images_.push_back(std::move(made));
    return images_.back();
}

void TvPictureView::drop(std::uint64_t firstUse, double budgetBytes) const
{
    // An image shared by several poses weighs once, and goes only with the last of them.
    std::unordered_map<const void*, int> holders;
    auto keyOf = [](const Image& image) -> const void* {
        return image.pixels ? static_cast<const void*>(image.pixels.get()) : image.tiles.get();
    };
    auto bytesOfImage = [](const Image& image) {
        return image.pixels ? static_cast<double>(bytesOf(*image.pixels))
                            : (image.tiles ? static_cast<double>(image.tiles->byteSize()) : 0.0);
    };
    double faceBytes = 0;
    for (const Image& image : images_) {
        if (image.face && keyOf(image) != nullptr && holders[keyOf(image)]++ == 0)
            faceBytes += bytesOfImage(image);
    }
    while (faceBytes > budgetBytes) {
        // The stale go first, the oldest of them; then the latest but those drawn now: a
        // sequence longer than the budget keeps its first images instead of losing every one
        // before it comes round again.
        auto victim = images_.end();
        for (auto image = images_.begin(); image != images_.end(); ++image) {
            if (!image->face || image->used >= firstUse || image->wanted)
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
        if (keyOf(*victim) != nullptr && --holders[keyOf(*victim)] == 0)
            faceBytes -= bytesOfImage(*victim);
        images_.erase(victim);
    }
}

void TvPictureView::makeAhead(std::vector<Pose> poses)
{
    // What was made and not shown is kept within the budget: the last frame of a sequence is
    // often never shown, the next one starting in its frame, while it is the next one's first.
    stopAhead();
    images_.splice(images_.end(), madeAhead_);
    ahead_ = std::move(poses);
    askedAhead_ = askedAhead_ || !ahead_.empty();
    for (auto& wanted : wanted_)
        wanted.clear();
    if (twin_ && twinFace_ != nullptr) {
        // Placed as the art is: its place is part of the shot's pose.
        twin_->setX(art_.x());
        twin_->setY(art_.y());
        twin_->setScaleX(art_.scaleX());
        twin_->setScaleY(art_.scaleY());
        twin_->setRotation(art_.rotation());
        for (const Pose& pose : ahead_) {
            posed(pose);
            wanted_[0].push_back(shotPoseOf(*twin_, *twinFace_, partsDrawnOnce_));
            wanted_[1].push_back(facePoseOf(*twinFace_));
        }
    }
    for (Image& image : images_) {
        const std::vector<std::vector<double>>& wanted = wanted_[image.face ? 1 : 0];
        image.wanted = std::find(wanted.begin(), wanted.end(), image.pose) != wanted.end();
    }
    if (drawn_)
        startAhead();
}

void TvPictureView::posed(const Pose& pose) const
{
    // Posed on the view's thread too: only the display's thread may make or drop display objects
    // (they register in a list that is not locked), and the TV art's frames only set its parts'
    // properties. Art whose frames make or drop parts could not be a twin.
    twin_->gotoAndStop(pose.artFrame);
    twinFace_->gotoAndStop(pose.faceFrame);
    twinFace_->setVisible(true);
    if (platform::DisplayObject* tinted = twinFace_->getChildByName(tinted_))
        tinted->setColorTransform(pose.tint);
}

void TvPictureView::releaseAhead()
{
    makeAhead({});
}

void TvPictureView::finishAhead() const
{
    if (thread_.joinable())
        thread_.join();
}

void TvPictureView::stopAhead() const
{
    if (thread_.joinable()) {
        stopping_ = true;
        thread_.join();
        stopping_ = false;
    }
}

void TvPictureView::startAhead() const
{
    if (!twin_ || twinFace_ == nullptr || ahead_.empty())
        return;
    Ahead ahead { ahead_, device_, quality_, {} };
    for (const Image& image : images_)
        ahead.made[image.face ? 1 : 0].push_back(image.pose);
    try {
        thread_ = std::thread([this, ahead = std::move(ahead)]() mutable { makeAheadOnThread(std::move(ahead)); });
    } catch (const std::system_error&) {
        // No thread: each image is made when first shown.
    }
}

void TvPictureView::makeAheadOnThread(Ahead ahead) const
{
    try {
        makeAheadFor(ahead);
    } catch (...) {
        // What was not made is made when shown, where an error shows on the display's thread.
    }
}

void TvPictureView::makeAheadFor(Ahead& ahead) const
{
    for (const Pose& pose : ahead.poses) {
        posed(pose);
        const std::vector<double> poses[2]
            = { shotPoseOf(*twin_, *twinFace_, partsDrawnOnce_), facePoseOf(*twinFace_) };
        for (const bool ofFace : { false, true }) {
            if (stopping_)
                return;
            std::vector<std::vector<double>>& made = ahead.made[ofFace ? 1 : 0];
            const std::vector<double>& key = poses[ofFace ? 1 : 0];
            if (std::find(made.begin(), made.end(), key) != made.end())
                continue;
            made.push_back(key);
            Image image { ofFace, key, nullptr, nullptr, 0, 0, 0, true };
            render(*twin_, *twinFace_, ofFace, ahead.toDevice, ahead.quality, packing_, image.pixels, image.tiles,
                image.left, image.top);
            const std::lock_guard lock(madeMutex_);
            madeAhead_.push_back(std::move(image));
        }
    }
}

} // namespace zorvath
