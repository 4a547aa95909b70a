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
// the display's parts and stacks nothing. The timeline art is rendered ahead, frame by frame,
// in what is left of a frame's time budget after its step, so no step has to render a whole
// heavy clip in one frame; what is drawn does not depend on when it was rendered.
class GameDisplayInitialiser : public platform::Subscriber {
public:
    static constexpr int STEPS { 20 };
    // Rendering ahead goes on until a frame has taken this long, or longer where the frames left
    // would otherwise not take what is left at that pace.
    static constexpr std::chrono::milliseconds FRAME_BUDGET { 100 };

    GameDisplayInitialiser();
    ~GameDisplayInitialiser();
    GameDisplayInitialiser(const GameDisplayInitialiser&) = delete;
    GameDisplayInitialiser& operator=(const GameDisplayInitialiser&) = delete;

    // Makes the machine, the stadium and the batsman at once, then runs one step on each
    // frame event of `display`.
    void initialise(GameDisplay& display, platform::Signal<double>& fixedTick, engine::SoundManager& soundManager);

    platform::Signal<> complete;

    // A clip being rendered ahead; the art lives until its frames are done.
    struct Prerender {
        std::string key;
        std::unique_ptr<platform::DisplayObject> art;
        std::unique_ptr<engine::ClipConverter> converter;
        std::optional<engine::BitmapFrames> frames;
        // Pixels of one rendered frame, roughly: what a frame costs to render before one is timed.
        double framePixels { 0 };
        std::chrono::duration<double> renderTime { 0 };
        int framesRendered { 0 };
    };

private:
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
    void queueTimelines();
    // Queues a clip of the symbol for rendering ahead under `key`.
    void queue(const std::string& key, std::unique_ptr<platform::DisplayObject> art, double frameRate, double scaleX,
        double scaleY);
    // The frames queued under `key`, rendered now where not rendered yet.
    [[nodiscard]] engine::BitmapFrames frames(const std::string& key);
    void renderAhead(std::chrono::steady_clock::time_point until);
    // The time the rest of the rendering would take at the pace measured so far.
    [[nodiscard]] std::chrono::duration<double> workLeft() const;
    void convertOne(Prerender& prerender);
    // A hidden clip animation of the symbol, scaled to the screen; the display keeps the art.
    [[nodiscard]] std::unique_ptr<engine::ClipAnimation> clipAnimation(
        std::string_view symbol, double frameRate, double x, double y);

    GameDisplay* display { nullptr };
    platform::Signal<double>* tick { nullptr };
    engine::SoundManager* soundManager { nullptr };
    double scale { 1 };
    std::unique_ptr<platform::DisplayObject> layout;
    std::vector<std::function<void()>> toProcess;
    std::size_t nextStep { 0 };

    std::vector<std::unique_ptr<Prerender>> prerenders;
    std::chrono::duration<double> renderTime { 0 };
    double pixelsRendered { 0 };
};

} // namespace zorvath
