#pragma once

#include "engine/display/BitmapFrames.h"
#include "engine/display/ClipConverter.h"
#include "platform/Signal.h"

#include <chrono>
#include <optional>
#include <string>

#include <functional>
#include <memory>
#include <string_view>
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
// the display's parts and stacks nothing. The art the steps take pre-rendered is rendered ahead,
// a frame at a time, in each frame's spare time: at a pace that has what every coming step takes
// ready by that step's frame, judged by what the art has cost so far, so no frame has to render
// a heavy clip whole. What is drawn does not depend on when it was rendered.
class GameDisplayInitialiser : public platform::Subscriber {
public:
    static constexpr int STEPS { 20 };
    // Rendering ahead goes on for at least this long in a frame, longer where the coming steps
    // need it.
    static constexpr std::chrono::milliseconds FRAME_BUDGET { 100 };

    GameDisplayInitialiser();
    ~GameDisplayInitialiser();
    GameDisplayInitialiser(const GameDisplayInitialiser&) = delete;
    GameDisplayInitialiser& operator=(const GameDisplayInitialiser&) = delete;

    // Makes the machine, the stadium and the batsman at once, then runs one step on each
    // frame event of `display`.
    void initialise(GameDisplay& display, platform::Signal<double>& fixedTick, engine::SoundManager& soundManager);

    platform::Signal<> complete;

    // Art being rendered ahead: a clip, or a still image when it has no converter. The art lives
    // until its frames are done.
    struct Prerender {
        std::string key;
        std::unique_ptr<platform::DisplayObject> art;
        std::unique_ptr<engine::ClipConverter> converter;
        double stillScale { 1 };
        std::optional<engine::BitmapFrames> frames;
        // The step that takes the frames.
        std::size_t takenAt { 0 };
        std::chrono::duration<double> renderTime { 0 };
        int framesRendered { 0 };
    };

private:
    // One step of the build, with the keys of the pre-rendered art it takes.
    struct Step {
        std::function<void()> run;
        std::vector<std::string> takes;
    };

    void onFrame();
    void buildBackgrounds();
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
    void queueArt();
    // Queues a clip of the symbol for rendering ahead under `key`.
    void queue(const std::string& key, std::unique_ptr<platform::DisplayObject> art, double frameRate, double scaleX,
        double scaleY);
    void queueStill(const std::string& key, std::unique_ptr<platform::DisplayObject> art, double scale);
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
    // A hidden clip animation of the symbol, scaled to the screen; the display keeps the art.
    [[nodiscard]] std::unique_ptr<engine::ClipAnimation> clipAnimation(
        std::string_view symbol, double frameRate, double x, double y);

    GameDisplay* display { nullptr };
    platform::Signal<double>* tick { nullptr };
    engine::SoundManager* soundManager { nullptr };
    double scale { 1 };
    std::unique_ptr<platform::DisplayObject> layout;
    std::vector<Step> steps;
    std::size_t nextStep { 0 };

    // In the order the steps take them.
    std::vector<std::unique_ptr<Prerender>> prerenders;
    std::chrono::duration<double> renderTime { 0 };
    int framesRendered { 0 };
    std::chrono::duration<double> longestFrame { 0 };
};

} // namespace zorvath
