/*
 * Shows a rewarded video and waits for its events to tell whether the player has earned the extra
 * life. Completion and closing are kept as two flags because they may come in either order; once
 * both are set the state moves on. Where no video is ready, playback fails or an event stays away
 * too long, a message goes up instead, and the player closing it moves the state on. Both routes
 * meet in nextState(), which judges by the completion flag and the platform, not by the route
 * taken.
 */
#include "states/game/AdRewardedVideo.h"

#include "states/game/ExtraLife.h"
#include "states/game/GameStats.h"

#include "config/Platform.h"
#include "config/Strings.h"
#include "data/SettingsStore.h"
#include "display/AdManager.h"
#include "display/GenericMessageScreen.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "platform/DisplayObjectContainer.h"

#include <algorithm>
#include <string>

namespace zorvath {

AdRewardedVideo::AdRewardedVideo(engine::StateMachine& machine, platform::Signal<double>& fixedTick,
    GameState& gameState, platform::DisplayObjectContainer& root, AdManager& adManager,
    engine::SoundManager& soundManager, SettingsStore& settingsStore, std::string_view platform)
    : machine_(machine)
    , gameState_(gameState)
    , root_(root)
    , adManager_(adManager)
    , soundManager_(soundManager)
    , settingsStore_(settingsStore)
    , platform_(platform)
    , loadingIndicator_(fixedTick, root)
{ }

// Defined here, where GenericMessageScreen is a complete type, as the unique_ptr members need in
// order to delete it.
AdRewardedVideo::~AdRewardedVideo() = default;

void AdRewardedVideo::enter()
{
    // The state can be entered again, so whatever the last visit left behind is dropped before
    // anything new starts.
    retiredMessage_.reset();
    rewardedVideoCompleted_ = false;
    rewardedVideoClosed_ = false;
    countdown_.clear();
    if (MoPubRewardedVideo* video = adManager_.rewardedVideo()) {
        video->addEventListener(MoPubEvent::RV_PLAYBACK_ERROR, this, &AdRewardedVideo::playbackError);
        video->addEventListener(MoPubEvent::RV_COMPLETED, this, &AdRewardedVideo::completed);
        video->addEventListener(MoPubEvent::AD_CLOSED, this, &AdRewardedVideo::closed);
    }
    soundManager_.fadeOut(1);
    if (adManager_.hasRewardedVideo()) {
        adManager_.showRewardedVideo();
        // Covers a video that was asked for but sends no close: after 60 seconds the player gets a
        // message to leave by.
        countdown_.start(notifyFailureTime, [this] { showMessage(Strings::AD_VIDEO_FAILURE); });
    } else {
        showMessage(DUMMY_VIDEO);
    }
}

void AdRewardedVideo::showMessage(std::string_view text)
{
    // One message stands at a time: if the 60 seconds run out while a playback error is still
    // showing, the new message replaces it.
    takeMessageDown();
    genericMessage_ = std::make_unique<GenericMessageScreen>();
    genericMessage_->setText(std::string(text));
    listeners_.add(genericMessage_->close, this, &AdRewardedVideo::messageClosed);
    root_.addChild(*genericMessage_);
}

void AdRewardedVideo::takeMessageDown()
{
    if (genericMessage_ == nullptr)
        return;
    listeners_.remove(genericMessage_->close, this, &AdRewardedVideo::messageClosed);
    if (platform::DisplayObjectContainer* parent = genericMessage_->parent())
        parent->removeChild(*genericMessage_);
    // A message taken down inside its own close lives on until the next visit.
    retiredMessage_ = std::move(genericMessage_);
}

void AdRewardedVideo::messageClosed()
{
    nextState();
}

void AdRewardedVideo::playbackError(const MoPubEvent& /*event*/)
{
    showMessage(Strings::AD_VIDEO_FAILURE);
}

void AdRewardedVideo::completed(const MoPubEvent& /*event*/)
{
    // Completion alone does not leave the state; the video may still be on screen until its close
    // is heard.
    rewardedVideoCompleted_ = true;
    if (rewardedVideoClosed_)
        nextState();
}

void AdRewardedVideo::closed(const MoPubEvent& /*event*/)
{
    // The close ends the 60-second wait; without a completion yet, a new wait of 10 seconds starts
    // below.
    countdown_.clear();
    rewardedVideoClosed_ = true;
    if (rewardedVideoCompleted_) {
        nextState();
        return;
    }
    // A failure on show stays for the player to read; its close judges the outcome.
    if (genericMessage_ != nullptr)
        return;
    loadingIndicator_.show();
    countdown_.start(maxWaitForCompletedCallback, [this] { showMessage(Strings::AD_NOT_COMPLETED); });
}

void AdRewardedVideo::nextState()
{
    // Desktop counts as completed, so there even a closed failure message leads to the extra life.
    if (rewardedVideoCompleted_ || platform_ == Platform::desktop) {
        if (settingsStore_.soundOn()) {
            soundManager_.setVolume(1);
            soundManager_.fadeIn(1);
        }
        // Lowers the count where needed but does not raise it. With 5 levels between adverts and 2
        // to suppress, a count of 4 drops to 3 and a count of 1 stays 1.
        gameState_.levelsSinceInterstitial = std::min(gameState_.levelsSinceInterstitial,
            adManager_.levelsBetweenInterstitials() - AppConfig::levelsToSuppressInterstitials);
        machine_.changeState<ExtraLife>();
        return;
    }
    gameState_.endGame();
    machine_.changeState<GameStats>();
}

void AdRewardedVideo::update(double seconds)
{
    countdown_.update(seconds);
}

void AdRewardedVideo::exit()
{
    takeMessageDown();
    loadingIndicator_.hide();
    countdown_.clear();
    removeAdvertListeners();
}

void AdRewardedVideo::removeAdvertListeners()
{
    // Asked for afresh and checked for null, as in enter(), because there may be no video object.
    if (MoPubRewardedVideo* video = adManager_.rewardedVideo()) {
        video->removeEventListener(MoPubEvent::RV_PLAYBACK_ERROR, this, &AdRewardedVideo::playbackError);
        video->removeEventListener(MoPubEvent::RV_COMPLETED, this, &AdRewardedVideo::completed);
        video->removeEventListener(MoPubEvent::AD_CLOSED, this, &AdRewardedVideo::closed);
    }
}

} // namespace zorvath
