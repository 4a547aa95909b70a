#pragma once

#include "engine/display/RenderAheadQueue.h"
#include "platform/BitmapData.h"
#include "platform/Signal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace engine {
class ClipAnimation;
class FramePacking;
class SoundManager;
} // namespace engine

namespace zorvath {

class GameDisplay;

// Creates every part of the game scene and pre-renders its art at the screen's scale, one step
// per frame of the display over twenty frames; `complete` comes on the twenty-first. It fills
// the display's parts and stacks nothing. The art the steps take pre-rendered is rendered ahead
// by a RenderAheadQueue (the two backgrounds drawn over the plain one too, for the second step);
// its render threads start after the first step: its plain stadium background, the largest
// image of the build, renders slower beside them.
class GameDisplayInitialiser : public platform::Subscriber {
public:
    static constexpr int STEPS { 20 };

    // Everything it renders is packed with `packing`, the display's.
    explicit GameDisplayInitialiser(engine::FramePacking& packing, int renderThreads = 0);
    ~GameDisplayInitialiser();
    GameDisplayInitialiser(const GameDisplayInitialiser&) = delete;
    GameDisplayInitialiser& operator=(const GameDisplayInitialiser&) = delete;

    // Makes the machine, the stadium and the batsman at once, then runs one step on each
    // frame event of `display`.
    void initialise(GameDisplay& display, platform::Signal<double>& fixedTick, engine::SoundManager& soundManager);

    platform::Signal<> complete;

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
    // A hidden clip animation of the symbol, scaled to the screen; the display keeps the art.
    [[nodiscard]] std::unique_ptr<engine::ClipAnimation> clipAnimation(
        std::string_view symbol, double frameRate, double x, double y);

    engine::FramePacking& packing;
    GameDisplay* display { nullptr };
    platform::Signal<double>* tick { nullptr };
    engine::SoundManager* soundManager { nullptr };
    double scale { 1 };
    std::unique_ptr<platform::DisplayObject> layout;
    // Set by the first step, before anything renders the backgrounds drawn over it.
    std::shared_ptr<const platform::BitmapData> plainBackground;
    std::vector<Step> steps;
    std::size_t nextStep { 0 };
    // Last: its threads stop before the art they read (`plainBackground`) goes.
    engine::RenderAheadQueue queue;
};

} // namespace zorvath
