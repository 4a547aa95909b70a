#pragma once

#include "config/BallFrame.h"
#include "display/BallFlame.h"
#include "platform/ArtImages.h"
#include "platform/DisplayObject.h"
#include "platform/Signal.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;

// Draws one ball in flight: plays a recorded path on the scaled tick, interpolates the ball and
// its shadow between the frames, turns the frames' events into signals (and the bounce sound)
// and, after a six, draws the flame trail. Events of every frame passed since the previous step
// are handled, in frame order, before anything of that step is drawn.
class BallAnimator : public platform::Subscriber {
public:
    static constexpr double GOLF_BALL_SCALE { 0.416666667 };

    BallAnimator(GameDisplay& display, platform::Signal<double>& tick, engine::SoundManager& soundManager);
    ~BallAnimator();
    BallAnimator(const BallAnimator&) = delete;
    BallAnimator& operator=(const BallAnimator&) = delete;

    // Starts `path` (replacing one under way) with the sprite of `ballType` (bits of BallType);
    // an invisible ball stays hidden unless `forceVisible`.
    void playTimeline(BallPath path, int ballType, bool forceVisible = false);
    // Ends a running path at once, as its natural end would; nothing when idle.
    void endPlayback();

    void placeBehindBatsman();
    void placeBehindStumps();
    void placeInFrontOfStumps();

    void flameOn();
    void flameOff();

    bool running { false };
    platform::Signal<> timelineComplete;
    platform::Signal<> reactToShot;
    platform::Signal<> hitWicket;
    platform::Signal<> smashTvRight;
    platform::Signal<> smashTvLeft;

    // The sprites, for whoever checks what is drawn, and the art they are drawn from.
    [[nodiscard]] const platform::ArtFromImages& ballSprite() const { return *ball; }
    [[nodiscard]] const platform::ArtFromImages& shadowSprite() const { return *shadow; }
    [[nodiscard]] const platform::DisplayObject& ballArt() const { return ball->art(); }
    [[nodiscard]] const BallFlame& flameTrail() const { return flame; }
    [[nodiscard]] bool flameIsOn() const { return flaming; }

    // One playback step: the scaled tick's listener.
    void update(double seconds);

private:
    void handleEvent(std::string_view event);
    void finish();
    void draw(const BallFrame& previous, const BallFrame& next);
    [[nodiscard]] bool onDisplay() const;
    // Puts shadow, trail (when on) and ball, bottom to top, at `index` of the display.
    void insertAt(int index);
    void removeSprites();

    GameDisplay& display;
    platform::Signal<double>& tick;
    engine::SoundManager& soundManager;

    std::unique_ptr<platform::ArtFromImages> plainBall;
    std::unique_ptr<platform::ArtFromImages> goldenBall;
    std::unique_ptr<platform::ArtFromImages> golfBall;
    std::unique_ptr<platform::ArtFromImages> superBall;
    std::unique_ptr<platform::ArtFromImages> baseBall;
    // Our own: the plain ball's look while the display's glowing balls are on.
    std::unique_ptr<platform::ArtFromImages> glowBall;
    platform::ArtFromImages* ball { nullptr };
    std::unique_ptr<platform::ArtFromImages> shadow;
    BallFlame flame;

    BallPath timeline;
    double animationTime { 0 };
    std::size_t animationFrame { 0 };
    double positionScale { 1 };
    double scale { 1 };
    bool invisible { false };
    bool flaming { false };
    // Changes whenever a playback starts or ends, so a step can tell that a listener did either.
    std::uint64_t playback { 0 };
};

} // namespace zorvath
