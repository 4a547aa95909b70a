/*
 * Steps a hidden timeline and shows, in place of live drawing, an image of the art at the
 * timeline's current frame. The show, play and tick calls end in follow(), which keeps an image
 * that still fits or takes the due frame from first_, from a job or by rendering on the spot, then
 * starts jobs for the next frames while playing. A job's thread only draws its own posed copy of
 * the art and fills its own Job; finish() joins it before the image is read.
 */
#include "engine/display/ClipRenderedAhead.h"

#include "platform/Painter.h"
#include "platform/Revision.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Room for the smoothing of edges that only graze a pixel.
constexpr double MARGIN = 1;

std::vector<std::unique_ptr<platform::TimelineClip>> copies(
    const std::function<std::unique_ptr<platform::TimelineClip>()>& makeArt)
{
    std::vector<std::unique_ptr<platform::TimelineClip>> arts;
    // The constructor reads the first copy at once, so makeArt must not return null.
    for (std::size_t i = 0; i < ClipRenderedAhead::AHEAD; ++i)
        arts.push_back(makeArt());
    return arts;
}

} // namespace

ClipRenderedAhead::ClipRenderedAhead(platform::Signal<double>& tick,
    const std::function<std::unique_ptr<platform::TimelineClip>()>& makeArt, double frameRate)
    : ClipAnimation(tick)
    , arts_(copies(makeArt))
    , timeline_(arts_.front()->totalFrames(), arts_.front()->currentLabels())
{
    prepareClip(timeline_, frameRate);
    addChild(image_);
    // follow() takes a hidden timeline to mean nothing to show, so no image appears until it is
    // made visible.
    timeline_.setVisible(false);
}

ClipRenderedAhead::~ClipRenderedAhead()
{
    // The threads write into their jobs and draw from arts_, so they must end before either is
    // destroyed.
    for (const auto& job : jobs_) {
        if (job->thread.joinable())
            job->thread.join();
    }
}

void ClipRenderedAhead::showNothing()
{
    // Here and in the overrides below the base goes first, because follow() reads the frame and
    // visibility it leaves in timeline_.
    ClipAnimation::showNothing();
    follow();
}

void ClipRenderedAhead::showFirstFrame()
{
    ClipAnimation::showFirstFrame();
    follow();
}

void ClipRenderedAhead::showLastFrame()
{
    ClipAnimation::showLastFrame();
    follow();
}

void ClipRenderedAhead::showLabel(const std::string& label)
{
    ClipAnimation::showLabel(label);
    follow();
}

void ClipRenderedAhead::playFromStart()
{
    ClipAnimation::playFromStart();
    follow();
}

void ClipRenderedAhead::playFromLabel(const std::string& label)
{
    ClipAnimation::playFromLabel(label);
    follow();
}

void ClipRenderedAhead::update(double seconds)
{
    ClipAnimation::update(seconds);
    follow();
}

void ClipRenderedAhead::readyFirstFrame()
{
    // Off the display the placement is not known yet.
    if (stage() != nullptr && !(first_ && first_->fits(wanted(1))))
        start(wanted(1));
}

int ClipRenderedAhead::shownFrame() const
{
    return image_.frame() ? image_.frame()->frame : 0;
}

void ClipRenderedAhead::follow()
{
    if (!timeline_.visible()) {
        image_.show(std::nullopt);
        // With this limit every finished job goes, whatever its frame; one still running stays
        // listed until a later call.
        dropDone(std::numeric_limits<int>::max());
        return;
    }
    const Frame now = wanted(timeline_.currentFrame());
    if (!(image_.frame() && image_.frame()->fits(now)))
        image_.show(take(now));
    dropDone(now.frame);
    if (!playing)
        return;
    // At frame 5 of 10 this starts 6 and 7, at 9 only 10; it does not go round to 1 for a loop.
    for (int next = now.frame + 1; next <= static_cast<int>(totalFrames) && next <= now.frame + static_cast<int>(AHEAD);
         ++next)
        start(wanted(next));
}

ClipRenderedAhead::Frame ClipRenderedAhead::wanted(int frame) const
{
    Frame wanted;
    wanted.frame = frame;
    wanted.toDevice = toDevice();
    // Off the stage `within` stays empty, so an image rendered there does not fit once the
    // animation is on it.
    if (const platform::Stage* on = stage()) {
        wanted.quality = on->quality();
        wanted.within
            = platform::Rect { 0, 0, static_cast<double>(on->stageWidth()), static_cast<double>(on->stageHeight()) };
    }
    return wanted;
}

ClipRenderedAhead::Frame ClipRenderedAhead::take(const Frame& frame)
{
    if (first_ && first_->fits(frame)) {
        // Held only until it is shown.
        Frame ready = std::move(*first_);
        first_.reset();
        return ready;
    }
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        // sameAs() reads only what was set before the thread started; image, left and top may
        // still be being written.
        if (jobs_[i]->frame.sameAs(frame))
            return finish(i);
    }
    // Every copy of the art is free again once the jobs under way are done.
    while (!jobs_.empty())
        static_cast<void>(finish(0));
    ++renderedWhenDue_;
    Frame rendered = frame;
    arts_.front()->gotoAndStop(frame.frame);
    render(rendered, *arts_.front());
    return rendered;
}

void ClipRenderedAhead::start(const Frame& frame)
{
    std::vector<bool> used(arts_.size(), false);
    for (const auto& job : jobs_) {
        // Compared by number alone: a job for an old placement still holds its frame, and take()
        // then finishes it and renders anew.
        if (job->frame.frame == frame.frame)
            return;
        used[job->art] = true;
    }
    const auto free = std::find(used.begin(), used.end(), false);
    if (free == used.end())
        return;
    auto job = std::make_unique<Job>();
    job->frame = frame;
    job->art = static_cast<std::size_t>(free - used.begin());
    Job& running = *job;
    // Listed before its thread starts, so the destructor can join it; held by pointer, so
    // `running` stays valid as the list changes.
    jobs_.push_back(std::move(job));
    // Posed here: posing may make and drop display objects, which only the display's thread may.
    arts_[running.art]->gotoAndStop(frame.frame);
    auto run = [this, &running] {
        try {
            render(running.frame, *arts_[running.art]);
        } catch (...) {
            // An exception leaving the thread would end the program, so it is kept for finish() to
            // throw again.
            running.error = std::current_exception();
        }
        // Set last, since dropDone() takes it to mean that the frame is complete.
        running.done = true;
    };
    try {
        running.thread = std::thread(run);
    } catch (const std::system_error&) {
        // run() catches its own exceptions, so only a thread that failed to start leads here; the
        // job ends with nothing to join.
        run();
    }
}

ClipRenderedAhead::Frame ClipRenderedAhead::finish(std::size_t index)
{
    // Off the list before any error is thrown, so a failed job is not met again and its art is
    // free.
    const std::unique_ptr<Job> job = std::move(jobs_[index]);
    jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
    if (job->thread.joinable())
        job->thread.join();
    if (job->error)
        std::rethrow_exception(job->error);
    return job->frame;
}

void ClipRenderedAhead::dropDone(int before)
{
    for (std::size_t i = 0; i < jobs_.size();) {
        // Only done jobs are finished, so this never waits for a render. finish() closes the gap,
        // leaving i at the following job.
        if (!(jobs_[i]->done && jobs_[i]->frame.frame < before)) {
            ++i;
            continue;
        }
        Frame done = finish(i);
        // The first frame readied for the next play.
        if (done.frame == 1 && !playing)
            first_ = std::move(done);
    }
}

void ClipRenderedAhead::render(Frame& frame, const platform::TimelineClip& art) const
{
    // Drawn as a child of this animation: through the art's own placement.
    platform::Matrix m = frame.toDevice.concat(art.matrix());
    const platform::Rect bounds = m.mapRect(art.getBounds());
    // Edges at 10.3 and 20.6 become 9 and 22, so 13 whole pixels.
    double left = std::floor(bounds.x) - MARGIN;
    double top = std::floor(bounds.y) - MARGIN;
    double right = std::ceil(bounds.right()) + MARGIN;
    double bottom = std::ceil(bounds.bottom()) + MARGIN;
    if (frame.within) {
        left = std::max(left, frame.within->x);
        top = std::max(top, frame.within->y);
        right = std::min(right, frame.within->right());
        bottom = std::min(bottom, frame.within->bottom());
    }
    const platform::Rect drawn { left, top, right - left, bottom - top };
    // Art wholly off the stage ends here, and so does a NaN size. The one-pixel image still lets
    // fits() hold, so the frame is not rendered again on each tick.
    if (!(drawn.width >= 1 && drawn.height >= 1)) {
        frame.image = std::make_shared<platform::BitmapData>(1, 1);
        return;
    }
    auto image = std::make_shared<platform::BitmapData>(static_cast<int>(drawn.width), static_cast<int>(drawn.height));
    // Brings the corner of `drawn` to pixel 0, 0: with left 9, a tx of 10.3 becomes 1.3.
    m.tx -= drawn.x;
    m.ty -= drawn.y;
    image->draw(art, m, frame.quality);
    frame.image = std::move(image);
    frame.left = static_cast<int>(drawn.x);
    frame.top = static_cast<int>(drawn.y);
}

platform::Matrix ClipRenderedAhead::toDevice() const
{
    // As the renderer places it: every transform above it but the root's own.
    platform::Matrix m = matrix();
    for (const platform::DisplayObject* node = parent(); node != nullptr && node->parent() != nullptr;
         node = node->parent())
        m = node->matrix().concat(m);
    return m;
}

void ClipRenderedAhead::FrameImage::show(std::optional<Frame> frame)
{
    // Nothing replaced by nothing keeps the revision, so the content does not count as changed.
    if (!frame && !frame_)
        return;
    frame_ = std::move(frame);
    revision_ = platform::nextRevision();
}

// Needs a frame. Rendered at tx 100 with left 90 and drawn at tx 103.4, the image goes to 93.
platform::Rect ClipRenderedAhead::FrameImage::placedAt(const platform::Matrix& toDevice) const
{
    // Moved by whole pixels from where it was rendered for, it moves with it.
    const double left = frame_->left + std::round(toDevice.tx - frame_->toDevice.tx);
    const double top = frame_->top + std::round(toDevice.ty - frame_->toDevice.ty);
    return platform::Rect { left, top, static_cast<double>(frame_->image->width()),
        static_cast<double>(frame_->image->height()) };
}

platform::Rect ClipRenderedAhead::FrameImage::contentBounds() const
{
    if (!frame_)
        return {};
    const platform::Matrix& m = frame_->toDevice;
    // A placement scaled to zero has no inverse to bring the pixels back into local coordinates.
    if (!m.isInvertible())
        return {};
    return m.inverted().mapRect(placedAt(m));
}

void ClipRenderedAhead::FrameImage::paintContent(platform::Painter& painter) const
{
    if (!frame_)
        return;
    const platform::Rect at = placedAt(painter.matrix());
    // The image already holds display pixels, so it is placed by pixel position and not scaled
    // again.
    painter.paintImageOnPixels(*frame_->image, static_cast<int>(at.x), static_cast<int>(at.y));
}

std::optional<platform::Rect> ClipRenderedAhead::FrameImage::paintedArea(const platform::Matrix& toDevice) const
{
    if (!frame_)
        return platform::Rect {};
    return placedAt(toDevice);
}

} // namespace engine
