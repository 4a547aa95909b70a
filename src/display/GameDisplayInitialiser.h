#pragma once

#include "platform/Signal.h"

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
// the display's parts and stacks nothing.
class GameDisplayInitialiser : public platform::Subscriber {
public:
    static constexpr int STEPS { 20 };

    GameDisplayInitialiser();
    ~GameDisplayInitialiser();
    GameDisplayInitialiser(const GameDisplayInitialiser&) = delete;
    GameDisplayInitialiser& operator=(const GameDisplayInitialiser&) = delete;

    // Makes the machine, the stadium and the batsman at once, then runs one step on each
    // frame event of `display`.
    void initialise(GameDisplay& display, platform::Signal<double>& fixedTick, engine::SoundManager& soundManager);

    platform::Signal<> complete;

    // Steps still to run.
    [[nodiscard]] std::size_t stepsLeft() const { return toProcess.size() - nextStep; }

private:
    void onFrame();
    void buildBackgrounds();
    void buildPitchLines();
    void buildRunwayLights();
    void buildTvs();
    void buildOverlays();
    void buildMachineFace();
    void buildMeterBulgeFunnel();
    void buildBatsmanAnimation(const char* name, double frameRate);
    void buildStumps();
    void buildLighting();
    void buildPraco();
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
};

} // namespace zorvath
