#pragma once

#include "display/StadiumLight.h"
#include "engine/display/FramePacking.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class Timers;
class TimelineClip;
} // namespace platform

namespace engine {
class BitmapAnimation;
class BitmapSprite;
class ClipAnimation;
class ClipRenderedAhead;
class SoundManager;
class StillRenderedAhead;
} // namespace engine

namespace zorvath {

namespace art {
class HudLeftScore;
class HudRightTime;
} // namespace art

class AnimatedTiers;
struct BallImages;
class BatsmanAnimator;
class GameDisplayInitialiser;
class HudLeftLivesAnimator;
class HudRightSpeedAnimator;
class SearchlightAnimator;
class Stadium;
class StatsLayoutAhead;
class TVAnimatorLeft;
class TVAnimatorRight;
class VaridovuzeAnimator;

// The game scene and the one way the game changes it. Built over twenty frames by its
// initialiser; once built it stacks its layers, resets itself and sends
// `initialisationComplete`. The signal getters hand out the parts' own signals, so a listener
// added through one hears every sending of that part's signal.
//
// Speed codes: 0 random, 1 slow, 2 medium, 3 fast.
class GameDisplay : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    // `timers` run the delayed player-swap sounds in real time, so they also end while paused.
    // `renderThreads` render the scene's art ahead while it is built; by default one for each
    // core beyond the one the game runs on (engine::RenderAheadQueue::defaultRenderThreads).
    explicit GameDisplay(platform::Timers& timers, std::optional<int> renderThreads = std::nullopt);
    ~GameDisplay() override;
    GameDisplay(const GameDisplay&) = delete;
    GameDisplay& operator=(const GameDisplay&) = delete;

    // Build and reset.
    void init(platform::Signal<double>& fixedTick, engine::SoundManager& soundManager);
    void reset();
    platform::Signal<> initialisationComplete;

    // Stadium.
    void alterStadiumState(StadiumLight state);
    void alterStadiumStateInstant(StadiumLight state);
    [[nodiscard]] platform::Signal<>& stadiumTransitionComplete();
    [[nodiscard]] bool stadiumTransitionRunning() const;

    // Batsman.
    void showBatsmanStatic();
    void showBatsmanAnimation(
        std::string_view animationName, double rate, std::string_view startLabel, bool playBatSound);
    [[nodiscard]] bool batsmanAnimationPlaying() const;
    [[nodiscard]] platform::Signal<>& batsmanHitWicket();
    [[nodiscard]] platform::Signal<>& batsmanAnimationComplete();
    void showBatsman();
    void hideBatsman();

    // Bowling machine.
    void setVaridovuzeSpeed(int speed);
    void setVaridovuzeSpeedClosed(int speed);
    // Ignored while the speed information is hidden, unless the label is "closed".
    void setVaridovuzeExpression(std::string_view label);
    void closeVaridovuzeEye();
    void openVaridovuzeEye();
    void varidovuzeBowl(bool withBulge = true);
    void varidovuzeBowlShort(bool withBulge = true);
    [[nodiscard]] platform::Signal<>& varidovuzeReleaseBall();
    [[nodiscard]] platform::Signal<>& varidovuzeAnimationComplete();

    // Speed information.
    void showVaridovuzeSpeedInfo();
    void hideVaridovuzeSpeedInfo();

    // HUD.
    void showScore(int runs, int level, int balls);
    void showSixtySecsScore(std::uint32_t runs, std::uint32_t seconds);
    void showHighScore();
    void setHudColourToHighScore();
    void resetHudColour();
    void showHudRightSpeed();
    void hideHudRightSpeed();
    void setHudRightSpeed(int speed);
    void showHudRightTime();
    void hideHudRightTime();

    // Lives.
    void showLives(int lives, bool animate = true);

    // Stumps.
    void removeStumps();
    void breakStumps();
    void breakStumpsFast();
    void restoreStumps();
    void bigStumps();
    void bigBreakCentre();
    void bigBreakOff();

    // TV screens.
    void showTvImage(std::string_view label);
    void showTvVaridovuze();
    void tvBowloZoomIn();
    // Has the TVs' pictures of a level's opening made ahead, from the face as it is now: the eye
    // opening in the colour of `speed` and the zoom out showing `expression`, as
    // setVaridovuzeExpression leaves it.
    void makeTvOpeningAhead(int speed, std::string_view expression);
    void tvBowloZoomOut();
    void tvBowloCloseEye();
    void tvBowloOpenEye();
    // The right TV's completion only: the left one runs the same sequence on the same tick.
    [[nodiscard]] platform::Signal<>& tvAnimationComplete();
    void displayShotResult(int resultCode, bool golden = false);
    void displayShotResultStatic(int resultCode, bool golden = false);
    void removeShotResult();
    void smashTvRight();
    void smashTvLeft();

    // Banner on the tiers; colours are 0xRRGGBB.
    void showTiersForSpeed(std::string_view text, int speed, std::optional<double> seconds = std::nullopt);
    void showTiersStaticForSpeed(std::string_view text, int speed);
    void showTiersText(std::string_view text, std::uint32_t textColour, std::uint32_t bannerColour,
        std::optional<double> seconds = std::nullopt);
    void showTiersTextStatic(std::string_view text, std::uint32_t textColour, std::uint32_t bannerColour);
    void hideTiers();

    // Crowd effects.
    void showCameras();
    void hideCameras();
    void showSearchlights();
    void hideSearchlights();

    // Player swap.
    void showAddPlayer1();
    void hideAddPlayer1();
    [[nodiscard]] platform::Signal<>& addPlayer1Complete();
    void showAddPlayer2();
    void hideAddPlayer2();
    [[nodiscard]] platform::Signal<>& addPlayer2Complete();
    void showRemovePlayer1();
    void hideRemovePlayer1();
    [[nodiscard]] platform::Signal<>& removePlayer1Complete();
    void showRemovePlayer2();
    void hideRemovePlayer2();
    [[nodiscard]] platform::Signal<>& removePlayer2Complete();
    void hideRemoveAddPlayer();

    // Glowing balls: a plain ball is drawn glowing while they are on (a reset turns them off).
    void setGlowingBalls(bool on) { glowingBalls_ = on; }
    [[nodiscard]] bool glowingBalls() const { return glowingBalls_; }

    // The images the balls in flight are drawn from, shared by them all; made on first use.
    [[nodiscard]] BallImages& ballImages();

    // Pitch marker, at a pitch point in path units.
    void showPraco(double x, double y);
    void removePraco();

    // Packs every pre-rendered image of the scene; made before the parts that pack with it.
    engine::FramePacking framePacking;

    // The parts, filled by the initialiser.
    std::unique_ptr<Stadium> stadium;
    std::unique_ptr<AnimatedTiers> tiers;
    std::unique_ptr<art::HudLeftScore> hudLeftScore;
    std::unique_ptr<engine::ClipAnimation> hudLeftScoreHigh;
    std::unique_ptr<HudLeftLivesAnimator> hudLeftLives;
    std::unique_ptr<HudRightSpeedAnimator> hudRightSpeed;
    std::unique_ptr<art::HudRightTime> hudRightTime;
    std::unique_ptr<engine::BitmapSprite> tvScreenLeft;
    std::unique_ptr<engine::BitmapSprite> tvScreenRight;
    std::unique_ptr<TVAnimatorLeft> tvImagesLeft;
    std::unique_ptr<TVAnimatorRight> tvImagesRight;
    std::unique_ptr<engine::BitmapSprite> sightScreen;
    std::unique_ptr<engine::ClipAnimation> cameras;
    std::unique_ptr<SearchlightAnimator> searchlights;
    std::unique_ptr<engine::ClipRenderedAhead> removePlayer1;
    std::unique_ptr<engine::ClipRenderedAhead> removePlayer2;
    std::unique_ptr<engine::ClipRenderedAhead> addPlayer1;
    std::unique_ptr<engine::ClipRenderedAhead> addPlayer2;
    std::unique_ptr<VaridovuzeAnimator> varidovuze;
    std::unique_ptr<engine::BitmapAnimation> praco;
    std::unique_ptr<engine::BitmapSprite> batsmanshadow;
    std::unique_ptr<BatsmanAnimator> batsman;
    std::unique_ptr<engine::BitmapAnimation> stumps;
    // Not of the scene: the front and statistics screens' background, rendered ahead.
    std::shared_ptr<engine::StillRenderedAhead> menuBackground;
    // Their layout's picture over it, rendered ahead for the screen that comes next; gone first.
    std::unique_ptr<StatsLayoutAhead> menuLayout;

private:
    // Whether a new expression shows: with the ball's speed hidden the face keeps its own but
    // for the closed eye.
    [[nodiscard]] bool takesExpression(std::string_view label) const;
    void initialiserComplete();
    void stackLayers();
    void highScoreHighlightComplete();
    void playAfter(std::int64_t milliseconds, const char* soundType);

    platform::Timers& timers;
    bool glowingBalls_ { false };
    std::optional<int> renderThreads;
    engine::SoundManager* soundManager { nullptr };
    std::unique_ptr<GameDisplayInitialiser> initialiser;
    std::vector<std::uint64_t> pendingSounds;
    std::unique_ptr<BallImages> ballImages_;
};

} // namespace zorvath
