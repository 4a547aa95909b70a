/*
 * Keeps full-stage images by name and crossfades from the one shown to another. A fade lays the
 * incoming image over the old one with rising alpha; where both are opaque, equal in size and
 * large enough, or blending is forced, a thread mixes the next tick's picture in advance so that a
 * single image can be shown instead. The thread reads pixel views taken at the start of the fade,
 * so a fade must be stopped through stopBlending before those images are released. Half and end
 * are signalled from the tick.
 */
#include "display/StadiumBackgrounds.h"

#include "config/ScreenSize.h"
#include "engine/display/DrawWithQuality.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace zorvath {

StadiumBackgrounds::StadiumBackgrounds(platform::Signal<double>& tick)
    : FadingLayer(tick)
{ }

StadiumBackgrounds::~StadiumBackgrounds()
{
    // The thread works on this object's members, so they must outlive it; destroying a std::thread
    // still joinable would also end the program.
    if (blending && blending->thread.joinable())
        blending->thread.join();
}

void StadiumBackgrounds::prepareClips(const std::map<std::string, const platform::DisplayObject*>& art)
{
    const double scale = ScreenSize::scale;
    const platform::Matrix matrix { scale, 0, 0, scale, ScreenSize::displayOffset.x, ScreenSize::displayOffset.y };
    for (const auto& [name, piece] : art) {
        // A null piece adds no image under its name.
        if (piece == nullptr)
            continue;
        auto image = std::make_shared<platform::BitmapData>(
            static_cast<int>(ScreenSize::stageWidth), static_cast<int>(ScreenSize::stageHeight));
        engine::drawWithQuality(*image, *piece, matrix, platform::RenderQuality::high);
        images[name] = std::move(image);
    }
}

void StadiumBackgrounds::prepareOver(
    const std::string& name, std::string_view base, const platform::DisplayObject& overlay)
{
    const auto found = images.find(base);
    // The base has to be prepared before the overlay; without it no image is stored.
    if (found == images.end() || found->second == nullptr)
        return;
    images[name] = renderOver(*found->second, overlay);
}

void StadiumBackgrounds::prepareImage(const std::string& name, std::shared_ptr<platform::BitmapData> image)
{
    images[name] = std::move(image);
}

std::shared_ptr<const platform::BitmapData> StadiumBackgrounds::image(std::string_view name) const
{
    const auto found = images.find(name);
    return found != images.end() ? found->second : nullptr;
}

std::shared_ptr<platform::BitmapData> StadiumBackgrounds::renderOver(
    const platform::BitmapData& under, const platform::DisplayObject& overlay)
{
    const double scale = ScreenSize::scale;
    const platform::Matrix matrix { scale, 0, 0, scale, ScreenSize::displayOffset.x, ScreenSize::displayOffset.y };
    auto image = std::make_shared<platform::BitmapData>(under.width(), under.height());
    // Painting goes onto a copy, leaving the base image as it was for its own name.
    image->copyPixels(under, 0, 0, under.width(), under.height(), 0, 0);
    // The overlay's own placement applies as it would for a child of the base's container.
    engine::drawWithQuality(*image, overlay, matrix.concat(overlay.matrix()), platform::RenderQuality::high);
    return image;
}

void StadiumBackgrounds::selectImage(std::string_view name, double seconds)
{
    // Settled before the comparison, because finishing a fade changes which name is shown.
    settleFade();
    if (!shown.empty() && shown == name)
        return;
    const auto found = images.find(name);
    std::shared_ptr<platform::BitmapData> image = found != images.end() ? found->second : nullptr;
    // With no image yet, no stage or no duration, the switch is immediate and sends neither
    // signal. The negated test also catches a duration that is not a number.
    if (shown.empty() || stage() == nullptr || !(seconds > 0)) {
        shown = name;
        setBitmapData(std::move(image));
        return;
    }
    incoming = name;
    fadeImage.setBitmapData(std::move(image));
    startFade(seconds);
    // Held separately because the displayed bitmap may be replaced by blends during the fade, and
    // the original is needed to mix from and to put back.
    under = std::const_pointer_cast<platform::BitmapData>(bitmapData());
    if (blendsAhead()) {
        underPixels = under->pixels();
        overPixels = fadeImage.bitmapData()->pixels();
    }
}

void StadiumBackgrounds::update(double seconds)
{
    if (!fading)
        return;
    // True only on the tick that crosses the middle, such as from 0.4 to 0.6.
    if (advance(seconds) < 0.5 && progress >= 0.5) {
        animationHalf.dispatch();
        // A listener may have ended the fade or switched the image at once, leaving no progress to
        // show.
        if (!fading)
            return;
    }
    if (progress >= 1)
        finishFade();
    else
        showProgress(seconds);
}

bool StadiumBackgrounds::blendsAhead() const
{
    const platform::Stage* on = stage();
    const auto over = fadeImage.bitmapData();
    // Mixing gives one opaque picture, which needs both images opaque and their pixels matching
    // one to one.
    if (on == nullptr || !under || !over || under->width() != over->width() || under->height() != over->height()
        || !under->isOpaque() || !over->isOpaque())
        return false;
    return blendAlways || static_cast<double>(under->width()) * under->height() >= BLEND_AHEAD_PIXELS;
}

void StadiumBackgrounds::showProgress(double seconds)
{
    // Plain crossfade: the old image stays put and the new one's alpha follows progress. It also
    // serves when the pixel views were not taken at the start.
    if (!blendsAhead() || underPixels.data == nullptr) {
        if (under && bitmapData() != under)
            setBitmapData(under);
        fadeImage.setAlpha(progress);
        return;
    }
    if (blending && blending->done) {
        blending->thread.join();
        // The picture just replaced becomes the spare, so a fade can alternate between two buffers
        // instead of allocating one per tick.
        spare = std::move(blendShown);
        blendShown = std::move(blending->image);
        blendShownAlpha = blending->alpha;
        blending.reset();
    }
    // Within a step of 1/255 of the progress: no more than a level of a channel.
    if (blendShown && std::abs(std::lround(blendShownAlpha * 255) - std::lround(progress * 255)) <= 1) {
        setBitmapData(blendShown);
        fadeImage.setAlpha(0);
        ++blendedFrames_;
    } else {
        // No blend close enough is ready, so the two layers are drawn. At progress 0.5, which
        // rounds to level 128, a blend made for 0.51 is level 130 and too far off.
        setBitmapData(under);
        fadeImage.setAlpha(progress);
    }
    // Guesses that the next tick is as long as this one: at progress 0.5, with a 0.04 s tick in a
    // 1 s fade, the blend is made for 0.54. From 1 on none is needed, as finishFade shows the
    // target itself.
    const double next = progress + seconds / duration;
    if (!blending && next < 1)
        startBlend(next);
}

void StadiumBackgrounds::startBlend(double alpha)
{
    blending = std::make_unique<Blend>();
    Blend& job = *blending;
    job.alpha = alpha;
    // The spare is reused only when nothing else holds it; otherwise painting would alter a
    // picture that may still be on display.
    job.image = spare && spare.use_count() == 1
        ? std::move(spare)
        : std::make_shared<platform::BitmapData>(under->width(), under->height());
    spare.reset();
    // The images faded between stay as they are through the fade, and are read from their pixels
    // only: the thread touches nothing of them that the renderer uses.
    auto run = [this, &job] {
        job.image->paintOver(underPixels, overPixels, job.alpha);
        static_cast<void>(job.image->isOpaque());
        // Set last, since showProgress takes the image as soon as it reads this.
        job.done = true;
    };
    try {
        job.thread = std::thread(run);
    } catch (const std::system_error&) {
        run();
    }
}

void StadiumBackgrounds::waitForBlend()
{
    while (blending && !blending->done)
        std::this_thread::yield();
}

void StadiumBackgrounds::stopBlending()
{
    // Joined before the job and the pixel views go, because the thread writes to one and reads the
    // other.
    if (blending && blending->thread.joinable())
        blending->thread.join();
    blending.reset();
    blendShown.reset();
    spare.reset();
    // Puts the original back in place of any blend, so a cancelled fade shows the image it began
    // from.
    if (under)
        setBitmapData(std::move(under));
    under.reset();
    underPixels = {};
    overPixels = {};
}

void StadiumBackgrounds::finishFade()
{
    stopBlending();
    shown = incoming;
    setBitmapData(fadeImage.bitmapData());
    endFade();
    // Sent after the fade is fully closed, so a listener may start another one.
    animationComplete.dispatch();
}

void StadiumBackgrounds::cancelFade()
{
    // The shown name is left unchanged, matching the restored image, and no signal is sent.
    stopBlending();
    endFade();
}

} // namespace zorvath
