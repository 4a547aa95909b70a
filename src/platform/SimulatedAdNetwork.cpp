/*
 * Stands in for an advert network: it answers extension calls, posts status words after set delays
 * and shows adverts in an overlay. Each call passes from a Context to the network, which picks a
 * handler by context type. Videos are kept by unit id, interstitials and banners by context id.
 * Videos and interstitials share the single overlay_, so one cannot start while the other is up.
 * Delayed steps go through after(), which records them so that the destructor can cancel them.
 */
#include "platform/SimulatedAdNetwork.h"

#include "platform/Lifecycle.h"
#include "platform/NativeExtensionHost.h"

#include <SDL.h>

namespace platform {

namespace {

// Width and height of the fixed banner sizes, by the size id the extension passes.
struct BannerSize {
    int width;
    int height;
};

// An unknown id, including the 0 that a missing argument reads as, gives an empty size.
BannerSize bannerSize(int sizeId)
{
    switch (sizeId) {
    case 1:
        return { 320, 50 };
    case 2:
        return { 300, 250 };
    case 3:
        return { 728, 90 };
    case 4:
        return { 160, 600 };
    default:
        return { 0, 0 };
    }
}

SimulatedAdNetwork::LoadAnswer answerOf(SimulatedAdSettings::LoadOutcome outcome)
{
    switch (outcome) {
    case SimulatedAdSettings::LoadOutcome::success:
        return SimulatedAdNetwork::LoadAnswer::loaded;
    case SimulatedAdSettings::LoadOutcome::failure:
        return SimulatedAdNetwork::LoadAnswer::failed;
    case SimulatedAdSettings::LoadOutcome::none:
        return SimulatedAdNetwork::LoadAnswer::none;
    }
    return SimulatedAdNetwork::LoadAnswer::loaded;
}

std::string textArgument(const std::vector<ExtensionValue>& arguments)
{
    return arguments.empty() ? std::string() : readText(arguments.front());
}

// A missing argument reads as 0 rather than failing.
int intArgument(const std::vector<ExtensionValue>& arguments, std::size_t index = 0)
{
    return index < arguments.size() ? readInt(arguments[index]) : 0;
}

} // namespace

// The native side of one context: it hands each call to the network, while there is one.
class SimulatedAdNetwork::Context final : public NativeExtension {
public:
    Context(std::weak_ptr<SimulatedAdNetwork*> network, std::string contextType, int contextId, StatusPoster post)
        : network_(std::move(network))
        , contextType_(std::move(contextType))
        , contextId_(contextId)
        , post_(std::move(post))
    { }

    // Gives an empty value once the network has been destroyed, so a context may outlive it.
    ExtensionValue call(const std::string& function, const std::vector<ExtensionValue>& arguments) override
    {
        const auto network = network_.lock();
        if (network == nullptr)
            return {};
        return (*network)->call(contextType_, contextId_, function, arguments, post_);
    }

private:
    // Watches the network's self_ handle, which holds a plain pointer to it; locking this does not
    // keep the network itself alive.
    std::weak_ptr<SimulatedAdNetwork*> network_;
    std::string contextType_;
    int contextId_;
    StatusPoster post_;
};

SimulatedAdNetwork::SimulatedAdNetwork(
    Timers& timers, const Clock& clock, Lifecycle& lifecycle, SimulatedAdSettings settings)
    : timers_(timers)
    , clock_(clock)
    , lifecycle_(lifecycle)
    , settings_(settings)
    , self_(std::make_shared<SimulatedAdNetwork*>(this))
{ }

SimulatedAdNetwork::~SimulatedAdNetwork()
{
    // Expires the handle that contexts and the registered factory check before they touch the
    // network.
    self_.reset();
    // The callbacks use the network or its units, so none may run after this.
    for (const TimerId timer : pending_)
        timers_.cancel(timer);
}

void SimulatedAdNetwork::install(NativeExtensionHost& host, const std::string& extensionId)
{
    std::weak_ptr<SimulatedAdNetwork*> network = self_;
    host.registerExtension(extensionId,
        [this, network](
            const std::string& contextType, NativeExtension::StatusPoster post) -> std::unique_ptr<NativeExtension> {
            // Must come before any use of this, as the host can keep the factory after the network
            // is gone.
            if (network.expired())
                return nullptr;
            if (contextType != "rewardedVideo" && contextType != "interstitial" && contextType != "banner"
                && contextType != "mopub")
                return nullptr;
            // Each context gets its own number, which keys its interstitial and banner, so two
            // contexts of one type do not share state.
            return std::make_unique<Context>(network, contextType, nextContextId_++, std::move(post));
        });
}

ExtensionValue SimulatedAdNetwork::call(const std::string& contextType, int contextId, const std::string& function,
    const std::vector<ExtensionValue>& arguments, const NativeExtension::StatusPoster& post)
{
    if (contextType == "rewardedVideo")
        return callRewardedVideo(function, arguments, post);
    if (contextType == "interstitial")
        return callInterstitial(contextId, function, post);
    if (contextType == "banner")
        return callBanner(contextId, function, arguments, post);
    // Of the types install accepts, only "mopub" gets this far.
    if (function == "getAdScaleFactor")
        return settings_.scaleFactor;
    return {};
}

ExtensionValue SimulatedAdNetwork::callRewardedVideo(const std::string& function,
    const std::vector<ExtensionValue>& arguments, const NativeExtension::StatusPoster& post)
{
    const std::string unitId = textArgument(arguments);
    // The first call about a unit creates it, whichever function it names.
    Unit& unit = videos_[unitId];
    // The words of a unit go to the context that asked last.
    unit.post = post;
    if (function == "loadRewardedVideo")
        load(unit, "rewardedVideoLoadSuccess", "rewardedVideoLoadFailure");
    else if (function == "hasRewardedVideo")
        return unit.state == UnitState::loaded;
    else if (function == "showRewardedVideo")
        showVideo(unitId, unit);
    return {};
}

ExtensionValue SimulatedAdNetwork::callInterstitial(
    int contextId, const std::string& function, const NativeExtension::StatusPoster& post)
{
    Unit& unit = interstitials_[contextId];
    unit.post = post;
    if (function == "loadInterstitial")
        load(unit, "interstitialLoaded", "interstitialFailedToLoad");
    else if (function == "getInterstitialReady")
        return unit.state == UnitState::loaded;
    else if (function == "showInterstitial")
        return showInterstitial(contextId, unit);
    return {};
}

ExtensionValue SimulatedAdNetwork::callBanner(int contextId, const std::string& function,
    const std::vector<ExtensionValue>& arguments, const NativeExtension::StatusPoster& post)
{
    Banner& banner = banners_[contextId];
    banner.post = post;
    // Sets both the size id and the current width and height. The latter can be changed later by
    // setWidth and setHeight, while the creative's size keeps following the id.
    const auto setSize = [&](int sizeId) {
        banner.sizeId = sizeId;
        banner.width = bannerSize(sizeId).width;
        banner.height = bannerSize(sizeId).height;
    };
    if (function == "initialiseBanner") {
        // Here the size id is the second argument; setSize takes it as the first.
        setSize(intArgument(arguments, 1));
    } else if (function == "setSize") {
        setSize(intArgument(arguments));
    } else if (function == "getPositionX") {
        return banner.x;
    } else if (function == "setPositionX") {
        banner.x = intArgument(arguments);
    } else if (function == "getPositionY") {
        return banner.y;
    } else if (function == "setPositionY") {
        banner.y = intArgument(arguments);
    } else if (function == "getWidth") {
        return banner.width;
    } else if (function == "setWidth") {
        banner.width = intArgument(arguments);
    } else if (function == "getHeight") {
        return banner.height;
    } else if (function == "setHeight") {
        banner.height = intArgument(arguments);
    } else if (function == "getCreativeWidth") {
        // Size of the advert itself, 0 until one is loaded. With size id 1 and setWidth(400),
        // getWidth gives 400 but this gives 320.
        return banner.loaded ? bannerSize(banner.sizeId).width : 0;
    } else if (function == "getCreativeHeight") {
        return banner.loaded ? bannerSize(banner.sizeId).height : 0;
    } else if (function == "loadBanner") {
        after(settings_.loadDelayMilliseconds, [this, contextId] {
            // The banner is looked up, and the outcome read, when the timer fires: a setting
            // changed during the delay counts. An outcome of none posts nothing.
            Banner& loading = banners_[contextId];
            if (settings_.loadOutcome == SimulatedAdSettings::LoadOutcome::success) {
                loading.loaded = true;
                loading.post("", "bannerLoaded");
            } else if (settings_.loadOutcome == SimulatedAdSettings::LoadOutcome::failure) {
                loading.post("", "bannerFailedToLoad");
            }
        });
    } else if (function == "showBanner") {
        banner.shown = true;
    } else if (function == "removeBanner") {
        banner.shown = false;
    }
    return {};
}

// Starts a load only from idle; a call while loading or showing is ignored without a word. The
// outcome is fixed now, but the answer goes to whichever context is in unit.post when the timer
// fires.
void SimulatedAdNetwork::load(Unit& unit, const std::string& loadedWord, const std::string& failedWord)
{
    switch (unit.state) {
    case UnitState::idle:
        break;
    case UnitState::loaded:
        // Already held: the one answer is that it is there.
        unit.post("", loadedWord);
        return;
    case UnitState::loading:
    case UnitState::showing:
        return;
    }
    unit.state = UnitState::loading;
    // An answer set in nextLoad_ overrides the settings for this one load and is then used up.
    // Calls that returned above do not consume it.
    const LoadAnswer answer = nextLoad_.value_or(answerOf(settings_.loadOutcome));
    nextLoad_.reset();
    // The unit stays in loading, so further loads of it are ignored too.
    if (answer == LoadAnswer::none)
        return;
    // A late answer is also a success; only its delay differs.
    const bool success = answer != LoadAnswer::failed;
    const std::int64_t delay
        = answer == LoadAnswer::late ? settings_.lateLoadMilliseconds : settings_.loadDelayMilliseconds;
    // Units live in node-based maps, so the reference stays good for the timer.
    after(delay, [&unit, success, loadedWord, failedWord] {
        if (unit.state != UnitState::loading)
            return;
        unit.state = success ? UnitState::loaded : UnitState::idle;
        unit.post("", success ? loadedWord : failedWord);
    });
}

void SimulatedAdNetwork::showVideo(const std::string& unitId, Unit& unit)
{
    // A unit that is not loaded, or any overlay already up, gives an error and leaves the unit's
    // state as it was.
    if (unit.state != UnitState::loaded || overlay_ != nullptr) {
        unit.post("", "rewardedVideoPlaybackError");
        return;
    }
    unit.state = UnitState::showing;
    ++videosShown_;
    unit.post("", "rewardedVideoStarted");
    // The overlay that ended last is destroyed here at the latest, well outside its own end
    // handler.
    retired_.reset();
    overlay_ = std::make_unique<VideoOverlay>(
        VideoOverlay::Kind::rewardedVideo, timers_, clock_, settings_.videoMilliseconds,
        [this, unitId](VideoOverlay::Ending ending) { endVideo(unitId, ending); }, settings_.failedVideoMilliseconds);
    overlay_->onAdvertClicked = [this, unitId] { videos_[unitId].post("", "rewardedVideoClicked"); };
    // As a real network does: the error at once, the close only when the failed video goes.
    overlay_->onPlaybackError = [this, unitId] { videos_[unitId].post("", "rewardedVideoPlaybackError"); };
    cover();
}

// Returns whether the advert went up; unlike a video, a refusal posts nothing.
bool SimulatedAdNetwork::showInterstitial(int contextId, Unit& unit)
{
    if (unit.state != UnitState::loaded || overlay_ != nullptr)
        return false;
    unit.state = UnitState::showing;
    retired_.reset();
    overlay_ = std::make_unique<VideoOverlay>(VideoOverlay::Kind::fullScreenAdvert, timers_, clock_, 0,
        [this, contextId](VideoOverlay::Ending) { endInterstitial(contextId); });
    cover();
    return true;
}

void SimulatedAdNetwork::endVideo(const std::string& unitId, VideoOverlay::Ending ending)
{
    Unit& unit = videos_[unitId];
    // A shown video is used up: the unit must be loaded again before the next show.
    unit.state = UnitState::idle;
    // The copy lets a late completion reach the context that held the unit at the close, even if
    // another has asked for it since.
    const NativeExtension::StatusPoster post = unit.post;
    switch (ending) {
    case VideoOverlay::Ending::watched:
        post("", "rewardedVideoCompleted");
        post("", "rewardedVideoClosed");
        break;
    case VideoOverlay::Ending::closed:
    case VideoOverlay::Ending::closedAfterFailure:
        post("", "rewardedVideoClosed");
        break;
    // The close is posted now and the completion only after the delay, the reverse of the order
    // for a watched video.
    case VideoOverlay::Ending::closedRewardLate:
        post("", "rewardedVideoClosed");
        after(settings_.lateCompletionMilliseconds, [post] { post("", "rewardedVideoCompleted"); });
        break;
    }
    retireOverlay();
    uncover();
}

void SimulatedAdNetwork::endInterstitial(int contextId)
{
    Unit& unit = interstitials_[contextId];
    unit.state = UnitState::idle;
    unit.post("", "interstitialClosed");
    retireOverlay();
    uncover();
}

void SimulatedAdNetwork::retireOverlay()
{
    // Its own end handler is running: it is destroyed later.
    retired_ = std::move(overlay_);
}

// Reports the window covered from a timer rather than within the caller. A nonzero coverTimer_
// means that the report is still due; this relies on the timer not firing inside after().
void SimulatedAdNetwork::cover()
{
    coverTimer_ = after(0, [this] {
        coverTimer_ = 0;
        covered_ = true;
        lifecycle_.setCovered(true);
    });
}

// Undoes cover() in whichever stage it is. If the timer is still waiting, it is cancelled and the
// lifecycle hears nothing; if it has fired, the lifecycle is told that the window is back.
void SimulatedAdNetwork::uncover()
{
    if (coverTimer_ != 0) {
        // Ended before it ever covered the window: nothing to bring back.
        timers_.cancel(coverTimer_);
        // A cancelled timer never runs the wrapper that would take its id out.
        pending_.erase(coverTimer_);
        coverTimer_ = 0;
        return;
    }
    if (covered_) {
        covered_ = false;
        lifecycle_.setCovered(false);
    }
}

// Clicks the first banner that is both shown and loaded, then stops. Nothing happens while the
// window is covered or an overlay is up.
void SimulatedAdNetwork::clickBanner()
{
    for (auto& [contextId, banner] : banners_) {
        if (!banner.shown || !banner.loaded || covered_ || overlay_ != nullptr)
            continue;
        banner.post("", "bannerAdClicked");
        cover();
        // The timer gets its own copy of the id and finds the banner again by it.
        const int id = contextId;
        after(settings_.bannerLandingMilliseconds, [this, id] {
            // The window is brought back before the close is posted.
            uncover();
            banners_[id].post("", "bannerAdClosed");
        });
        return;
    }
}

SimulatedAdNetwork::UnitState SimulatedAdNetwork::rewardedVideoState(const std::string& unitId) const
{
    // Searches rather than indexes, so asking about an unknown unit does not create it.
    const auto found = videos_.find(unitId);
    return found == videos_.end() ? UnitState::idle : found->second.state;
}

// While an overlay is up, pointer, key, text and touch events are reported as handled, even those
// it does nothing with. Other events, such as window changes, return false.
bool SimulatedAdNetwork::handleSdlEvent(const SDL_Event& event, double width, double height)
{
    if (overlay_ == nullptr)
        return false;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            overlay_->pointerDown(event.button.x, event.button.y, width, height);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            overlay_->pointerUp(event.button.x, event.button.y, width, height);
        return true;
    case SDL_KEYDOWN:
        // Key repeats are left out, so holding the key counts as one press.
        if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            overlay_->backKey();
        return true;
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MULTIGESTURE:
        return true;
    default:
        return false;
    }
}

TimerId SimulatedAdNetwork::after(std::int64_t milliseconds, std::function<void()> callback)
{
    // The callback needs its own id, which is known only once schedule returns; the shared slot is
    // filled in then.
    auto id = std::make_shared<TimerId>(0);
    *id = timers_.schedule(milliseconds, [this, id, callback = std::move(callback)] {
        // Removed before the callback runs, so pending_ holds just the timers still to fire.
        pending_.erase(*id);
        callback();
    });
    pending_.insert(*id);
    return *id;
}

} // namespace platform
