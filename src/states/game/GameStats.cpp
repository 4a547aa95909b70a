/*
 * Leads from a closed game to the statistics and on to a new game, hiding each change of picture
 * behind a black fader. The fader's `complete` ends fades in both directions, so its handler is
 * swapped before each new fade: crossOver(), fadedBack(), then after Play secondCrossOver() and
 * start(). update() has one job, to begin the screen's layout during the first fade for
 * crossOver() to hand over. Faders and screens that are dropped leave the root but stay alive for
 * a while in the retired members.
 */
#include "states/game/GameStats.h"

#include "states/game/InitGame.h"

#include "config/ScreenSize.h"
#include "data/GameStatsStore.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "display/StatsScreen.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/Fader.h"
#include "engine/fsm/StateMachine.h"
#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Lifecycle.h"
#include "services/ShotControl.h"

namespace zorvath {

namespace {

constexpr std::uint32_t BLACK = 0x000000;

} // namespace

GameStats::GameStats(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl,
    platform::Signal<double>& fixedTick, StoreManager& stores, GameDisplay& display,
    platform::DisplayObjectContainer& root, platform::DisplayObject& pauseButton, engine::SoundManager& soundManager,
    platform::Lifecycle& lifecycle, const ScreenServices& screenServices)
    : machine_(machine)
    , gameState_(gameState)
    , shotControl_(shotControl)
    , fixedTick_(fixedTick)
    , stores_(stores)
    , display_(display)
    , root_(root)
    , pauseButton_(pauseButton)
    , soundManager_(soundManager)
    , lifecycle_(lifecycle)
    , screenServices_(screenServices)
{ }

// Defined here because the header only declares StatsScreen and engine::Fader, and unique_ptr
// needs the complete types to delete them.
GameStats::~GameStats() = default;

void GameStats::enter()
{
    retiredFader_.reset();
    retiredStatsScreen_.reset();
    // The first update lowers this to 1 and returns, the second reaches 0 and builds the layout,
    // and later ones stop at the test for 0.
    updatesToScreenAhead_ = 2;
    newFader();
    listeners_.add(fader_->complete, this, &GameStats::crossOver);
    fader_->fadeIn(FADE_TIME);
    soundManager_.fadeOut(FADE_TIME);
}

void GameStats::update(double /*seconds*/)
{
    // The game is closed: the screen's scores are known, and its picture is rendered during the
    // fade. Not in the frame that closed the game (where a click may have entered this state
    // before the frame's first update).
    if (updatesToScreenAhead_ == 0 || --updatesToScreenAhead_ > 0)
        return;
    // Without a menuBackground no layout is made, and crossOver() then passes the screen a null
    // pointer.
    if (display_.menuBackground != nullptr)
        display_.menuLayout = std::make_unique<StatsLayoutAhead>(stores_.statsStore->retrieve(Id::statsHighScore),
            stores_.gameStatsStore->retrieve(Id::gameScore), display_.menuBackground);
}

void GameStats::newFader()
{
    fader_ = std::make_unique<engine::Fader>(fixedTick_, BLACK, ScreenSize::stageWidth, ScreenSize::stageHeight);
    // Added last, so on top. crossOver() counts on that: with five children the fader is at index
    // 4, and the screen inserted at 4 moves it up to 5.
    root_.addChild(*fader_);
}

// Runs when the fade to black has ended, so the display can be reset and the statistics screen put
// in unseen.
void GameStats::crossOver()
{
    listeners_.remove(fader_->complete, this, &GameStats::crossOver);
    display_.reset();
    pauseButton_.setVisible(false);
    shotControl_.cleanUp();
    soundManager_.stopAllSounds();

    statsScreen_ = std::make_unique<StatsScreen>(
        fixedTick_, stores_, screenServices_, &gameState_, display_.menuBackground, display_.menuLayout.get());
    // The screen shares the picture it shows.
    display_.menuLayout.reset();
    statsScreen_->setX(ScreenSize::stageCentre.x);
    statsScreen_->setY(ScreenSize::stageCentre.y);
    listeners_.add(statsScreen_->playGame, this, &GameStats::playGame);
    // Just below the fader, which stays on top.
    root_.addChildAt(*statsScreen_, root_.numChildren() - 1);

    listeners_.add(fader_->complete, this, &GameStats::fadedBack);
    fader_->fadeOut(FADE_TIME);
}

void GameStats::fadedBack()
{
    dropFader();
    soundManager_.stopAllSounds();
    statsScreen_->showRatingIfAppropriate();
    lifecycle_.collectionHint();
}

void GameStats::playGame()
{
    // Pressed during the fade back: that fade ends here, and nothing of its end runs.
    if (fader_ != nullptr)
        dropFader();
    // A second press during this fade drops the new fader too and starts again with another; only
    // the last one's `complete` reaches secondCrossOver().
    newFader();
    listeners_.add(fader_->complete, this, &GameStats::secondCrossOver);
    fader_->fadeIn(FADE_TIME);
}

void GameStats::secondCrossOver()
{
    listeners_.remove(fader_->complete, this, &GameStats::secondCrossOver);
    dropStatsScreen();
    listeners_.add(fader_->complete, this, &GameStats::start);
    fader_->fadeOut(FADE_TIME);
}

void GameStats::start()
{
    // Dropped before the change of state, so exit() finds fader_ null and has nothing left to do
    // for it.
    dropFader();
    machine_.changeState<InitGame>();
}

// Works from any step of the sequence, as both drops return at once when their object is gone.
// Between them they remove every listener this state adds, so there is no general clear.
void GameStats::exit()
{
    updatesToScreenAhead_ = 0;
    display_.menuLayout.reset();
    dropStatsScreen();
    dropFader();
    shotControl_.showButtons();
}

// Removes all four possible handlers, so a caller need not know which fade is running.
// retiredFader_ holds a single fader: dropping another in the same visit frees the one retired
// before it.
void GameStats::dropFader()
{
    if (fader_ == nullptr)
        return;
    listeners_.remove(fader_->complete, this, &GameStats::crossOver);
    listeners_.remove(fader_->complete, this, &GameStats::fadedBack);
    listeners_.remove(fader_->complete, this, &GameStats::secondCrossOver);
    listeners_.remove(fader_->complete, this, &GameStats::start);
    if (platform::DisplayObjectContainer* parent = fader_->parent())
        parent->removeChild(*fader_);
    // The fader may be sending the `complete` that dropped it: it is freed at the next visit.
    retiredFader_ = std::move(fader_);
}

void GameStats::dropStatsScreen()
{
    if (statsScreen_ == nullptr)
        return;
    listeners_.remove(statsScreen_->playGame, this, &GameStats::playGame);
    if (platform::DisplayObjectContainer* parent = statsScreen_->parent())
        parent->removeChild(*statsScreen_);
    // The move leaves statsScreen_ null, so statsScreen() reports none and the call from exit()
    // after secondCrossOver() returns at the top.
    retiredStatsScreen_ = std::move(statsScreen_);
}

} // namespace zorvath
