#pragma once

#include "platform/NativeExtension.h"
#include "platform/SimulatedAdSettings.h"
#include "platform/Timers.h"
#include "platform/VideoOverlay.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

class Clock;
class Lifecycle;
class NativeExtensionHost;

// A stand-in for the advert network behind the advert extension: it loads, shows and ends
// rewarded videos, full-screen adverts and banners after delays on real-time timers, answering
// with the extension's status words. Showing takes the application out of front through the
// lifecycle, on the next round of timers and never inside the call; the end brings it back.
// The host, the timers and the lifecycle must outlive it.
class SimulatedAdNetwork {
public:
    enum class UnitState {
        idle,
        loading,
        loaded,
        showing,
    };
    // How one load of a full-screen advert or rewarded video ends: as the settings say after the
    // load delay, or loaded late, after `lateLoadMilliseconds`.
    enum class LoadAnswer {
        loaded,
        failed,
        none,
        late,
    };

    SimulatedAdNetwork(Timers& timers, const Clock& clock, Lifecycle& lifecycle, SimulatedAdSettings settings);
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;
    ~SimulatedAdNetwork();

    // Serves the extension's context types "rewardedVideo", "interstitial", "banner" and "mopub".
    void install(NativeExtensionHost& host, const std::string& extensionId);

    // The advert or video on the screen, drawn above everything; none when nothing is shown.
    [[nodiscard]] VideoOverlay* overlay() const { return overlay_.get(); }
    // While an advert is on the screen it takes every pointer and key event (true); `width` and
    // `height` are the window's size in the events' coordinates.
    bool handleSdlEvent(const SDL_Event& event, double width, double height);

    [[nodiscard]] UnitState rewardedVideoState(const std::string& unitId) const;
    // Rewarded videos put on the screen so far: the latest one's number, whatever its address.
    [[nodiscard]] std::uint64_t videosShown() const { return videosShown_; }
    // The next load to start ends so, whatever the settings say; later ones follow the settings.
    void answerNextLoad(LoadAnswer answer) { nextLoad_ = answer; }
    // A click on a banner on the screen opens its landing page for a while.
    void clickBanner();

private:
    struct Unit {
        UnitState state { UnitState::idle };
        NativeExtension::StatusPoster post;
    };
    struct Banner {
        int sizeId { 0 };
        int x { 0 };
        int y { 0 };
        int width { 0 };
        int height { 0 };
        bool loaded { false };
        bool shown { false };
        NativeExtension::StatusPoster post;
    };
    class Context;
    friend class Context;

    ExtensionValue call(const std::string& contextType, int contextId, const std::string& function,
        const std::vector<ExtensionValue>& arguments, const NativeExtension::StatusPoster& post);
    ExtensionValue callRewardedVideo(const std::string& function, const std::vector<ExtensionValue>& arguments,
        const NativeExtension::StatusPoster& post);
    ExtensionValue callInterstitial(
        int contextId, const std::string& function, const NativeExtension::StatusPoster& post);
    ExtensionValue callBanner(int contextId, const std::string& function, const std::vector<ExtensionValue>& arguments,
        const NativeExtension::StatusPoster& post);

    void load(Unit& unit, const std::string& loadedWord, const std::string& failedWord);
    void showVideo(const std::string& unitId, Unit& unit);
    bool showInterstitial(int contextId, Unit& unit);
    void endVideo(const std::string& unitId, VideoOverlay::Ending ending);
    void endInterstitial(int contextId);
    void retireOverlay();
    void cover();
    void uncover();
    TimerId after(std::int64_t milliseconds, std::function<void()> callback);

    Timers& timers_;
    const Clock& clock_;
    Lifecycle& lifecycle_;
    SimulatedAdSettings settings_;
    std::map<std::string, Unit> videos_;
    std::map<int, Unit> interstitials_;
    std::map<int, Banner> banners_;
    int nextContextId_ { 1 };
    std::uint64_t videosShown_ { 0 };
    std::optional<LoadAnswer> nextLoad_;
    std::unique_ptr<VideoOverlay> overlay_;
    std::unique_ptr<VideoOverlay> retired_;
    std::set<TimerId> pending_;
    TimerId coverTimer_ { 0 };
    bool covered_ { false };
    // Contexts may outlive the network (a static one does); they fall silent once it is gone.
    std::shared_ptr<SimulatedAdNetwork*> self_;
};

} // namespace platform
