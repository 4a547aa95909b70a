#pragma once

#include "AudibleSound.h"
#include "Script.h"
#include "Trace.h"
#include "TracingAnalytics.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Signal.h"
#include "support/HeadlessGame.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class VideoOverlay;
} // namespace platform

namespace zorvath {
class DeliveryManager;
}

namespace zorvath::autoplay {

// What `tap` calls the pause button, which has no name of its own.
inline constexpr const char* PAUSE_BUTTON = "pausebutton";

struct PlayerOptions {
    std::filesystem::path data;
    std::filesystem::path trace;
    int width { 1920 };
    int height { 1080 };
    std::uint64_t seed { 1 };
    // The synthesised sounds; otherwise short stubs (quicker, for tests).
    bool realSounds { true };
    // When set, the sounds are also played through SDL's audio device, in real time; one for the
    // whole process, so a relaunch plays on through the same device.
    std::shared_ptr<AudibleSound> audible;
};

// A quick launch for tests and benchmarks: data and trace inside `directory`, stub sounds.
[[nodiscard]] PlayerOptions quickOptions(const std::filesystem::path& directory, int width, int height);

// One launch of the whole game, headless, with everything that happens written to the trace:
// state changes, sounds, analytics calls and uncaught errors. Its operations are the player's
// inputs, each run between two frames.
class ScriptedPlayer : public platform::Subscriber {
public:
    enum class Ending { scriptEnd, quit, kill };

    explicit ScriptedPlayer(const PlayerOptions& options);
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;
    ~ScriptedPlayer();

    // Runs the commands in order; throws ScriptError when one cannot be carried out.
    Ending run(const std::vector<Command>& commands);

    // One frame; false once the application has quit.
    bool step();
    void tapAt(double x, double y);
    // Taps the topmost visible object of that name; false when none is visible.
    bool tapNamed(const std::string& name);
    // A press on that shot button now; false when the shot buttons are not built yet.
    bool press(Shot shot);
    // Waits for the ball in play (in the bonus mode the oldest one approaching) to reach timing
    // slot `slot`, then presses; throws ScriptError (naming `line`) when the ball is dead first
    // or none comes within `maxFrames`.
    void pressAtSlot(Shot shot, int slot, int line, std::int64_t maxFrames = DEFAULT_UNTIL_FRAMES);
    void keyBack();
    void deactivate();
    void activate();
    // How the next rewarded video ends, chosen on its first frame.
    void answerVideo(VideoAnswer answer) { answer_ = answer; }
    // How the next advert load ends.
    void answerAdvert(AdvertAnswer answer);
    // Writes the composed stage and checks it: the trace line gives the stage pixels no art
    // covers and the shot buttons and HUD panels that reach outside the safe area.
    void screenshot(const std::string& file);

    struct ScreenCheck {
        std::int64_t uncovered { 0 };
        std::vector<std::string> outsideSafeArea;
    };
    [[nodiscard]] ScreenCheck checkScreen();
    // The system closing the application; the frame it is handled on runs at once.
    void quit();
    // The end of the process, as far as the trace goes: nothing is written after it.
    void kill();

    [[nodiscard]] HeadlessGame& game() { return *game_; }
    [[nodiscard]] std::uint64_t frame() const { return game_ != nullptr ? game_->frame() : 0; }
    [[nodiscard]] Trace& trace() { return trace_; }

    // The topmost visible object of that name on the stage (PAUSE_BUTTON: the pause button),
    // or none.
    [[nodiscard]] platform::DisplayObject* findVisible(const std::string& name);

    // The ball in play (in the bonus mode the oldest one not yet at the bat): its number among
    // the balls started, and its timing slot now once it is approaching.
    struct Ball {
        DeliveryManager* manager { nullptr };
        std::uint64_t number { 0 };
        std::optional<int> slot;
    };
    [[nodiscard]] std::optional<Ball> ballInPlay();
    // The side a `hit` or `miss` press takes for the ball; none when no side does that.
    [[nodiscard]] static std::optional<Shot> sideFor(const DeliveryManager& manager, Shot shot);

    // Every ball bowled so far that has ended, normally or cancelled.
    [[nodiscard]] std::uint64_t ballsEnded() const { return ballsEnded_; }
    // Every ball processed into the model so far (its ball line written), whether or not its
    // delivery then ran to its end.
    [[nodiscard]] std::uint64_t ballsCompleted() const { return ballsCompleted_; }

private:
    struct Watched {
        DeliveryManager* manager { nullptr };
        std::string name;
        // Which ball the manager runs: the count of balls started when this one started.
        std::uint64_t ball { 0 };
        std::string hitResult;
        // Processed in the frame or input just run; its line is written once that is over.
        bool processing { false };
        // Left its processed state; unless `complete` follows, it was cancelled.
        bool endingAfterProcessing { false };
        platform::Connection changes;
        platform::Connection completes;
    };

    void runCommand(const Command& command);
    void watchDeliveries();
    void deliveryStateChanged(Watched& watched, const engine::StateChange& change);
    void traceBall(const Watched& watched, bool cancelled);
    // Writes the lines of the balls processed, or cancelled after processing, since the last call.
    void traceProcessedBalls();
    [[nodiscard]] Watched* oldestBallInPlay();
    void afterInput();
    void answerVideoWhenShown();
    void traceStateChange(std::string_view machine, const engine::StateChange& change);
    void traceSound(const platform::RecordingSoundDevice::Playback& playback);
    void traceError(const platform::UncaughtError& error);

    Trace trace_;
    std::unique_ptr<platform::JsonLinesAnalytics> storedAnalytics_;
    std::unique_ptr<TracingAnalytics> analytics_;
    std::unique_ptr<HeadlessGame> game_;
    std::shared_ptr<AudibleSound> audible_;
    std::optional<VideoAnswer> answer_;
    // The number of the last rewarded video the player looked at, among those the network showed.
    std::uint64_t answeredVideo_ { 0 };
    bool ended_ { false };
    std::vector<std::unique_ptr<Watched>> deliveries_;
    std::uint64_t ballsStarted_ { 0 };
    std::uint64_t ballsEnded_ { 0 };
    std::uint64_t ballsCompleted_ { 0 };
    std::uint64_t pressedAtSlot_ { 0 };
    platform::Connection gameStates_;
    platform::Connection errors_;
};

} // namespace zorvath::autoplay
