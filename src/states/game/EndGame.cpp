/*
 * Plays the closing scene of a game, then offers a rewarded video or goes on to the statistics.
 * Entering compares the runs with the stored figures to pick a banner and a crowd sound, script()
 * lays out the steps by time, and update() runs those that are due. The video loads meanwhile, and
 * while steps remain its events only set flags. The last step, offerCheck(), reads those flags and
 * shows the offer, waits behind the loading indicator or leaves. One countdown serves both the
 * wait and the offer.
 */
#include "states/game/EndGame.h"

#include "states/game/AdRewardedVideo.h"
#include "states/game/GameStats.h"

#include "art/screens/RewardedVideoOverlay.h"
#include "config/Constant.h"
#include "config/Platform.h"
#include "config/ScreenSize.h"
#include "config/Strings.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "display/AdManager.h"
#include "display/GameDisplay.h"
#include "display/LoadingAnimation.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/TextField.h"
#include "services/ShotControl.h"

#include <cmath>
#include <string>

namespace zorvath {

namespace {

constexpr double BANNER_TIME = 1.0;
constexpr double SCENE_START = 0.05;
constexpr double REMOVAL_START = 1.4;
// The offer's seconds show only in its last ten.
constexpr double OFFER_SECONDS_SHOWN = 10;

// A null parent, or one that is no container, gives null, so calls can be nested without a check
// at each level.
platform::DisplayObject* childOf(platform::DisplayObject* parent, std::string_view name)
{
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(parent);
    return container != nullptr ? container->getChildByName(name) : nullptr;
}

} // namespace

EndGame::EndGame(engine::StateMachine& machine, platform::Signal<double>& fixedTick, GameState& gameState,
    ShotControl& shotControl, GameDisplay& display, platform::DisplayObject& pauseButton,
    engine::SoundManager& soundManager, StatsStore& statsStore, platform::DisplayObjectContainer& root,
    AdManager& adManager, std::string_view platform)
    : machine_(machine)
    , gameState_(gameState)
    , shotControl_(shotControl)
    , display_(display)
    , pauseButton_(pauseButton)
    , soundManager_(soundManager)
    , statsStore_(statsStore)
    , root_(root)
    , adManager_(adManager)
    , platform_(platform)
    , loadingIndicator_(fixedTick, root)
{ }

// Defined here, where the overlay is a complete type that its unique_ptr can delete.
EndGame::~EndGame() = default;

void EndGame::enter()
{
    // By the next visit the click that closed the old overlay has ended, so it can be freed.
    retiredOverlay_.reset();
    countdown_.clear();
    countUp = 0;

    // Both read before this game reaches the statistics.
    const int bestScore = statsStore_.retrieve(Id::statsHighScore);
    const int gamesPlayed = statsStore_.retrieve(Id::statsGamesPlayed);
    // With no games played the average is 0 rather than a division by zero; 300 points in 4 games
    // give 75.0.
    const double average = gamesPlayed == 0
        ? 0.0
        : static_cast<double>(statsStore_.retrieve(Id::statsPointsScored)) / static_cast<double>(gamesPlayed);
    const int runs = gameState_.runs;

    gameState_.playing = false;
    pauseButton_.setVisible(false);

    // A player who has reached the limit of lives gained gets no offer, and no video is loaded for
    // him.
    offerUserRewardedVideo_ = gameState_.livesGained < AppConfig::maxLivesGainedPerSession;
    if (offerUserRewardedVideo_) {
        // Reset before the load begins, so a result noted on an earlier visit cannot decide this
        // one.
        rewardedVideoLoaded_ = false;
        rewardedVideoLoadFailed_ = false;
        adManager_.loadRewardedVideo();
        if (MoPubRewardedVideo* video = adManager_.rewardedVideo()) {
            video->addEventListener(MoPubEvent::LOADED, this, &EndGame::rewardedVideoLoaded);
            video->addEventListener(MoPubEvent::LOAD_FAILED, this, &EndGame::rewardedVideoLoadFailed);
        }
    }

    // The order matters. An average of 0, as in a first game, gets the plain cheer even though any
    // runs would beat a best of 0. With a best of 90 and an average of 50, 91 runs are a personal
    // best, 50 to 90 are well played and 49 are booed; equalling the best is no record.
    if (average == 0)
        script(Strings::TIER_WELL_PLAYED, "CrowdCheer");
    else if (runs > bestScore)
        script(Strings::TIER_PERSONAL_BEST, "CrowdBigCheer");
    else if (runs < average)
        script({}, "CrowdBoo");
    else
        script(Strings::TIER_WELL_PLAYED, "CrowdCheer");
}

void EndGame::script(std::string_view banner, std::string_view crowdSound)
{
    // The steps run after script() has returned. Capturing this reference by reference reaches the
    // display itself, not a local, and the banner and sound names are copied into strings the
    // steps own.
    GameDisplay& d = display_;
    events.clear();
    events.emplace_back(SCENE_START, [&d] { d.showTvImage(Constant::TV_GAMEOVER); });
    events.emplace_back(SCENE_START, [&d] { d.alterStadiumState(StadiumLight::bright); });
    if (!banner.empty())
        events.emplace_back(
            BANNER_TIME, [&d, text = std::string(banner)] { d.showTiersText(text, 0xFFFFFF, 0xFF0000); });
    events.emplace_back(REMOVAL_START, [this] { removePlayer(); });
    events.emplace_back(REMOVAL_START + removePlayerAnimTime, [&d] { d.showSearchlights(); });
    events.emplace_back(REMOVAL_START + removePlayerAnimTime,
        [this, sound = std::string(crowdSound)] { soundManager_.playSound(sound); });
    // Comes 0.4 seconds after the searchlights and the crowd: 1.8 against 1.4, each plus the same
    // animation time.
    events.emplace_back(1.8 + removePlayerAnimTime, [this] { offerCheck(); });
}

void EndGame::removePlayer()
{
    // Hooked before the animation starts, so its end cannot be missed.
    listeners_.add(display_.removePlayer1Complete(), this, &EndGame::removePlayer1Complete);
    display_.showRemovePlayer1();
}

void EndGame::removePlayer1Complete()
{
    // Taken off first, so that a repeated signal does not start the second part of the removal
    // again.
    listeners_.remove(display_.removePlayer1Complete(), this, &EndGame::removePlayer1Complete);
    display_.hideRemovePlayer1();
    display_.hideBatsman();
    display_.showRemovePlayer2();
}

void EndGame::update(double seconds)
{
    countUp += seconds;
    engine::StateEvent::runDue(events, countUp);
    // A step or the countdown may have left this state, and exit() has then taken the offer down;
    // the rest of the frame must not touch it.
    if (machine_.currentState() != this)
        return;
    if (countdown_.running()) {
        countdown_.update(seconds);
        if (machine_.currentState() != this)
            return;
    }
    if (rewardedVideoOverlay_ != nullptr && rewardedVideoOverlay_->parent() != nullptr
        && countdown_.secondsLeft() < OFFER_SECONDS_SHOWN) {
        platform::DisplayObject* video = childOf(rewardedVideoOverlay_->getChildByName("continuebtn"), "video");
        if (platform::DisplayObject* arrow = childOf(video, "arrow"))
            arrow->setVisible(false);
        // The cast cuts off the fraction, so 9.7 seconds left show as 9 and 0.4 as 0; the max
        // keeps a value below zero from showing.
        if (auto* time = dynamic_cast<platform::TextField*>(childOf(video, "time")))
            time->setText(std::to_string(static_cast<int>(std::max(countdown_.secondsLeft(), 0.0))));
    }
}

void EndGame::offerCheck()
{
    if (!offerUserRewardedVideo_ || rewardedVideoLoadFailed_) {
        goToStatsState();
        return;
    }
    // Desktop gets the offer with no video loaded, which fits AdRewardedVideo treating that
    // platform as completed.
    if (rewardedVideoLoaded_ || adManager_.hasRewardedVideo() || platform_ == Platform::desktop) {
        showOffer();
        return;
    }
    loadingIndicator_.show();
    // Three things can end this wait: the video loads, its loading fails, or the time runs out and
    // the game closes.
    countdown_.start(maxWaitAfterAnimForRewardedVideo, [this] { goToStatsState(); });
}

void EndGame::rewardedVideoLoaded(const MoPubEvent& /*event*/)
{
    // The scene is still playing, so the result is only noted for offerCheck() to read.
    if (!events.empty()) {
        rewardedVideoLoaded_ = true;
        return;
    }
    // After the scene a load matters only while the indicator shows that the state is waiting for
    // it; this also keeps a second overlay from being made.
    if (rewardedVideoOverlay_ != nullptr || !loadingIndicator_.shown())
        return;
    loadingIndicator_.hide();
    showOffer();
}

void EndGame::rewardedVideoLoadFailed(const MoPubEvent& /*event*/)
{
    if (!events.empty()) {
        rewardedVideoLoadFailed_ = true;
        return;
    }
    goToStatsState();
}

void EndGame::showOffer()
{
    // Replaces the countdown of the loading wait, if one was running, so the player gets the full
    // time for the offer.
    countdown_.start(rewardedVideoOfferTimeLimit, [this] { goToStatsState(); });
    rewardedVideoOverlay_ = std::make_unique<art::RewardedVideoOverlay>();
    rewardedVideoOverlay_->setX(ScreenSize::stageCentre.x);
    rewardedVideoOverlay_->setY(ScreenSize::stageCentre.y);
    rewardedVideoOverlay_->setScaleX(ScreenSize::scale);
    rewardedVideoOverlay_->setScaleY(ScreenSize::scale);
    platform::DisplayObject* accept = rewardedVideoOverlay_->getChildByName("continuebtn");
    // Blank until update() starts writing the last ten seconds.
    if (auto* time = dynamic_cast<platform::TextField*>(childOf(childOf(accept, "video"), "time")))
        time->setText("");
    if (accept != nullptr)
        accept->addEventListener(platform::EventType::click, this, &EndGame::continueClicked);
    if (platform::DisplayObject* no = rewardedVideoOverlay_->getChildByName("nobtn"))
        no->addEventListener(platform::EventType::click, this, &EndGame::noClicked);
    root_.addChild(*rewardedVideoOverlay_);
    shotControl_.hideButtons();
}

void EndGame::continueClicked(platform::Event& event)
{
    event.stopPropagation();
    // The game is not closed on this path, because the video may still give a life;
    // AdRewardedVideo calls endGame() itself when it does not.
    machine_.changeState<AdRewardedVideo>();
}

void EndGame::noClicked(platform::Event& event)
{
    event.stopPropagation();
    goToStatsState();
}

void EndGame::goToStatsState()
{
    gameState_.endGame();
    machine_.changeState<GameStats>();
}

void EndGame::takeOfferDown()
{
    if (rewardedVideoOverlay_ == nullptr)
        return;
    // The listeners come off before the overlay is retired, since it outlives this visit.
    if (platform::DisplayObject* accept = rewardedVideoOverlay_->getChildByName("continuebtn"))
        accept->removeEventListener(platform::EventType::click, this, &EndGame::continueClicked);
    if (platform::DisplayObject* no = rewardedVideoOverlay_->getChildByName("nobtn"))
        no->removeEventListener(platform::EventType::click, this, &EndGame::noClicked);
    if (platform::DisplayObjectContainer* parent = rewardedVideoOverlay_->parent())
        parent->removeChild(*rewardedVideoOverlay_);
    // Freed after the click that may be running inside it.
    retiredOverlay_ = std::move(rewardedVideoOverlay_);
}

void EndGame::exit()
{
    // The same flag that made enter() hook the advert events, so only what was set up is undone.
    if (offerUserRewardedVideo_) {
        loadingIndicator_.hide();
        if (MoPubRewardedVideo* video = adManager_.rewardedVideo()) {
            video->removeEventListener(MoPubEvent::LOADED, this, &EndGame::rewardedVideoLoaded);
            video->removeEventListener(MoPubEvent::LOAD_FAILED, this, &EndGame::rewardedVideoLoadFailed);
        }
    }
    takeOfferDown();
    events.clear();
    countdown_.clear();
    // Also drops the removal listener when the state is left before that animation has ended.
    listeners_.clear();
    display_.hideRemoveAddPlayer();
    display_.hideSearchlights();
    display_.hideCameras();
    display_.hideTiers();
    // Balances the hiding in showOffer(), and runs whether or not an offer was made.
    shotControl_.showButtons();
}

} // namespace zorvath
