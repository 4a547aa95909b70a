#pragma once

#include "engine/display/BitmapFrames.h"
#include "engine/display/ClipConverter.h"
#include "platform/Signal.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace engine {
class ClipAnimation;
class SoundManager;
} // namespace engine

namespace zorvath {

class GameDisplay;

// Creates every part of the game scene and pre-renders its art at the screen's scale, one step
// per frame of the display over twenty frames; `complete` comes on the twenty-first. It fills
// the display's parts and stacks nothing. The art the steps take pre-rendered is rendered ahead
// (the two backgrounds drawn over the plain one too, for the second step):
// - with render threads, on those, in the order the steps take them, each clip split into parts
//   rendered from copies of its art; a step waits only for what it takes and is not done yet,
//   rendering the parts of it no thread has begun, and the display's thread renders parts early
//   in each frame too. The threads start after the first step: its plain stadium background,
//   the largest image of the build, renders slower beside them;
// - without, a frame at a time in each frame's spare time, at a pace that has what every coming
//   step takes ready by the frame before that step's, judged by what sampled frames of each
//   piece cost, so no frame has to render a heavy clip whole.
// What is drawn does not depend on where or when it was rendered. Art holding text is rendered
// on the display's thread only, as text is laid out there.
class GameDisplayInitialiser : public platform::Subscriber {
public:
    static constexpr int STEPS { 20 };
    // Rendering ahead goes on for at least this long in a frame, longer where the coming steps
    // need it.
    static constexpr std::chrono::milliseconds FRAME_BUDGET { 100 };
    static constexpr int MAX_RENDER_THREADS { 4 };

    // One render thread for each core beyond the display's own, up to MAX_RENDER_THREADS.
    [[nodiscard]] static int defaultRenderThreads();

    explicit GameDisplayInitialiser(int renderThreads = 0);
    ~GameDisplayInitialiser();
    GameDisplayInitialiser(const GameDisplayInitialiser&) = delete;
    GameDisplayInitialiser& operator=(const GameDisplayInitialiser&) = delete;

    // Makes the machine, the stadium and the batsman at once, then runs one step on each
    // frame event of `display`.
    void initialise(GameDisplay& display, platform::Signal<double>& fixedTick, engine::SoundManager& soundManager);

    platform::Signal<> complete;

    // Art being rendered ahead: a clip, or a still image when it has no converter. The art lives
    // until its frames are taken.
    struct Prerender {
        std::string key;
        std::unique_ptr<platform::DisplayObject> art;
        std::unique_ptr<engine::ClipConverter> converter;
        // Renders a still image's art whole; any thread may call it.
        std::function<engine::BitmapFrames(const platform::DisplayObject&)> renderStill;
        int totalFrames { 1 };
        // A clip's frames are packed as they are rendered, a still image's once it is.
        std::optional<engine::BitmapFrames> frames;
        // The step that takes the frames.
        std::size_t takenAt { 0 };
        std::chrono::duration<double> renderTime { 0 };
        std::chrono::duration<double> firstFrameTime { 0 };
        int framesRendered { 0 };
        // What the whole piece was expected to take once its first frames were rendered.
        std::chrono::duration<double> sampledEstimate { 0 };
        // With render threads a clip's frames are split into parts, each rendered from a copy of
        // the art of its own: the first part is `art` and `converter`, the others these.
        struct Part {
            std::unique_ptr<platform::DisplayObject> art;
            std::unique_ptr<engine::ClipConverter> converter;
        };
        std::vector<Part> otherParts;
        bool onDisplayThread { false };
        // Under `workMutex`: the parts begun and those rendered, whether the piece is packed, and
        // the first error of any part.
        int partsClaimed { 0 };
        int partsDone { 0 };
        bool done { false };
        std::exception_ptr error;
    };

private:
    // One step of the build, with the keys of the pre-rendered art it takes.
    struct Step {
        std::function<void()> run;
        std::vector<std::string> takes;
    };

    void onFrame();
    void buildBackgrounds();
    // Gives the background layer its images drawn over the plain one, rendered ahead.
    void finishBackgrounds();
    void buildPitchLines();
    void buildRunwayLights();
    void buildTvs();
    void buildOverlays();
    void buildMachineFace();
    void buildMeterBulgeFunnel();
    void buildBatsmanAnimation(const char* name);
    void buildStumps();
    void buildLighting();
    void buildPraco();
    // The menu screens' background, rendered ahead for the screens after the splash.
    void renderMenuBackgroundAhead();
    void queueArt();
    // Queues a clip of the art `make` makes for rendering ahead under `key`; with render threads
    // it makes a copy for each part.
    void queue(const std::string& key, const std::function<std::unique_ptr<platform::DisplayObject>()>& make,
        double frameRate, double scaleX, double scaleY);
    void queueStill(const std::string& key, std::unique_ptr<platform::DisplayObject> art,
        std::function<engine::BitmapFrames(const platform::DisplayObject&)> render);
    // Marks each queued art with the step that takes it, in the order the steps take them.
    void scheduleSteps();
    // The frames queued under `key`, rendered now where not rendered yet.
    [[nodiscard]] engine::BitmapFrames frames(const std::string& key);
    // Renders ahead while the frame begun at `start` is within the pace the coming steps need.
    void renderAhead(std::chrono::steady_clock::time_point start);
    // The longest frame the coming steps need, at the pace measured so far, when this frame has
    // taken `spent` already.
    [[nodiscard]] std::chrono::duration<double> pace(std::chrono::duration<double> spent) const;
    // What rendering the next frame of the art would take at the pace measured so far.
    [[nodiscard]] std::chrono::duration<double> nextFrameTime(const Prerender& prerender) const;
    // What rendering the rest of the art would take at the pace measured so far.
    [[nodiscard]] std::chrono::duration<double> timeLeft(const Prerender& prerender) const;
    void convertOne(Prerender& prerender);
    // Renders what is left of the piece and packs its frames.
    void finish(Prerender& prerender);
    // Render threads: each renders parts not begun, in the order the steps take them, until none
    // is left or the build stops.
    void renderThreadLoop();
    // Under `workMutex`: the first piece with a part not begun; for a render thread, one it may
    // render.
    [[nodiscard]] Prerender* nextToBegin(bool renderThread) const;
    // Begins the piece's next part and renders it, unlocked meanwhile.
    void renderNextPart(std::unique_lock<std::mutex>& lock, Prerender& prerender);
    // Renders the part claimed; whoever renders a piece's last part packs the piece. The art
    // stays for the display's thread to drop.
    void renderPart(Prerender& prerender, int part);
    // What the next step takes, rendered (here, the parts no thread has begun) and packed.
    void awaitRendered(Prerender& prerender);
    // Whether the display's thread may begin a part of a piece it does not wait for: only early
    // in the frame, as a part runs to its end.
    [[nodiscard]] bool mayHelp() const;
    // Renders parts not begun on the display's thread too, while it may.
    void helpRender();
    void startRenderThreads();
    void stopRenderThreads();
    // A hidden clip animation of the symbol, scaled to the screen; the display keeps the art.
    [[nodiscard]] std::unique_ptr<engine::ClipAnimation> clipAnimation(
        std::string_view symbol, double frameRate, double x, double y);

    GameDisplay* display { nullptr };
    platform::Signal<double>* tick { nullptr };
    engine::SoundManager* soundManager { nullptr };
    double scale { 1 };
    std::unique_ptr<platform::DisplayObject> layout;
    // Set by the first step, before anything renders the backgrounds drawn over it.
    std::shared_ptr<const platform::BitmapData> plainBackground;
    std::vector<Step> steps;
    std::size_t nextStep { 0 };
    std::chrono::steady_clock::time_point frameStart;

    // In the order the steps take them. With render threads the list is changed, and a piece's
    // `partsClaimed`, `partsDone`, `done` and `error` are read or set, only under `workMutex`.
    std::vector<std::unique_ptr<Prerender>> prerenders;
    int renderThreadCount;
    std::vector<std::thread> renderThreads;
    std::mutex workMutex;
    std::condition_variable pieceDone;
    std::atomic<bool> stopping { false };
    std::chrono::duration<double> renderTime { 0 };
    int framesRendered { 0 };
    std::chrono::duration<double> longestFrame { 0 };
    std::chrono::duration<double> packTime { 0 };
    int stillsPacked { 0 };
    // For the pieces done: what they were expected to take once sampled, and what they took.
    std::chrono::duration<double> estimatedDone { 0 };
    std::chrono::duration<double> tookDone { 0 };
};

} // namespace zorvath
