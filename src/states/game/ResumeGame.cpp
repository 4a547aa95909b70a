/*
 * Brings a stored game back in a fixed order: the model from the store, the scene drawn from that
 * model, then the sounds and controls. `enter()` then takes one of two roads, the bonus or the
 * normal level. Each either changes state at once or, when no ball has been played yet, shows a
 * help card first and changes state when the card completes. `sixtySecs_` and
 * `sixtySecsBallCount_` carry the stored bonus from the loading step to the chosen road.
 */
#include "states/game/ResumeGame.h"

#include "config/Constant.h"
#include "config/Level.h"
#include "config/Levels.h"
#include "config/Strings.h"
#include "data/GameStatsStore.h"
#include "data/Id.h"
#include "data/LevelModifierBitMasks.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "platform/Lifecycle.h"
#include "services/HelpScreens.h"
#include "services/ShotControl.h"
#include "states/game/InitDelivery.h"
#include "states/game/PlaySixtySecs.h"

#include <array>
#include <utility>

namespace zorvath {

ResumeGame::ResumeGame(engine::StateMachine& machine, GameState& gameState, GameStatsStore& gameStatsStore,
    SettingsStore& settingsStore, GameDisplay& display, engine::SoundManager& soundManager, ShotControl& shotControl,
    platform::DisplayObject& pauseButton, engine::TickProvider& tickProvider, FeatureManager& featureManager,
    HelpScreens& helpScreens, RandomSource& random, platform::Lifecycle& lifecycle)
    : machine_(machine)
    , gameState_(gameState)
    , gameStatsStore_(gameStatsStore)
    , settingsStore_(settingsStore)
    , display_(display)
    , soundManager_(soundManager)
    , shotControl_(shotControl)
    , pauseButton_(pauseButton)
    , tickProvider_(tickProvider)
    , featureManager_(featureManager)
    , helpScreens_(helpScreens)
    , random_(random)
    , lifecycle_(lifecycle)
{ }

void ResumeGame::enter()
{
    // The scene is drawn from the loaded runs, level, balls and lives, so the model comes first.
    restoreModel();
    restoreScene();
    // A best score of 0 never changes the colour, and neither does a tie: with a best of 50, 50
    // runs keep the normal colour and 51 change it.
    if (gameState_.bestScore > 0 && gameState_.runs > gameState_.bestScore) {
        display_.setHudColourToHighScore();
        gameState_.highscoreShown = true;
    }
    enterGame();
    lifecycle_.collectionHint();
    if (sixtySecs_) {
        // `enterGame()` has just made the button visible, so the bonus hides it only afterwards.
        pauseButton_.setVisible(false);
        bonusRoad();
    } else {
        normalRoad();
    }
}

void ResumeGame::restoreModel()
{
    gameStatsStore_.transaction([this] { loadModel(); });
}

void ResumeGame::loadModel()
{
    // Comes before the loads, which would otherwise be wiped.
    gameState_.reset(false);
    gameState_.balls = gameStatsStore_.retrieve(Id::gameBalls);
    gameState_.level = gameStatsStore_.retrieve(Id::gameLevel);
    gameState_.lives = gameStatsStore_.retrieve(Id::gameLives);
    gameState_.runs = gameStatsStore_.retrieve(Id::gameScore);
    gameState_.livesGained = gameStatsStore_.retrieve(Id::gameLivesGained);
    gameState_.gameDuration = gameStatsStore_.retrieve(Id::gameSecondsPlayed);

    sixtySecs_ = gameStatsStore_.retrieve(Id::gameIsInSixtySecs) > 0;
    sixtySecsBallCount_ = 0;
    if (sixtySecs_) {
        sixtySecsBallCount_ = gameStatsStore_.retrieve(Id::gameSixtySecsDeliveries);
        // All thirty bonus balls played: the bonus mode is over, and the level resumes as a normal one.
        if (sixtySecsBallCount_ >= SIXTY_SECS_BALLS)
            sixtySecs_ = false;
        else
            gameState_.sixtySecs = true;
    }

    // The lookup takes the level number, so `gameState_.level` must be loaded already. It returns
    // a reference, so `currentLevel` is not null from here on and both roads dereference it
    // without a check.
    gameState_.currentLevel
        = &Levels::getLevelByTypeId(gameStatsStore_.retrieve(Id::gameLevelTypeId), gameState_.level, random_);
    gameState_.saveCurrentLevelType();
    // Adds one percent per level: level 5 gives 1.05.
    tickProvider_.speedAdjust = 1 + 0.01 * gameState_.level;
}

void ResumeGame::restoreScene()
{
    display_.reset();
    display_.alterStadiumStateInstant(StadiumLight::spotlights);
    display_.showTvVaridovuze();
    display_.showScore(gameState_.runs, gameState_.level, gameState_.balls);
    display_.showLives(gameState_.lives, false);
}

void ResumeGame::enterGame()
{
    gameState_.playing = true;
    soundManager_.stopAllSounds();
    pauseButton_.setVisible(true);
    shotControl_.initialise();
    soundManager_.loopSound("CrowdAmbient");
    // Silent until the pause menu over the resumed game closes and brings the sound back.
    soundManager_.setVolume(0);
}

void ResumeGame::normalRoad()
{
    const int modifiers = gameStatsStore_.retrieve(Id::gameLevelModifiers);
    constexpr std::array<std::pair<int, FeatureId>, 4> temporary { {
        { LevelModifierBitMasks::pracometer, FeatureId::ShowPraco },
        { LevelModifierBitMasks::goldenBalls, FeatureId::GoldenBalls },
        { LevelModifierBitMasks::superBat, FeatureId::SuperBat },
        { LevelModifierBitMasks::noStumps, FeatureId::NoStumps },
    } };
    // The stored bits are independent, so several of these features can come back together; 0
    // brings back none.
    for (const auto& [bit, feature] : temporary) {
        if ((modifiers & bit) != 0)
            featureManager_.applyTempFeature(feature);
    }
    const Level& level = *gameState_.currentLevel;
    display_.setVaridovuzeSpeed(level.pace);
    featureManager_.applyFeaturesInstant(level.features);
    // No ball bowled yet means the level was stored at its start, so its help is shown first. The
    // listener goes on before the card, in case the completion comes inside the call.
    if (gameState_.balls == 0) {
        listeners_.add(helpScreens_.complete, this, &ResumeGame::playDeliveries);
        helpScreens_.showHelpForCurrentLevel();
        return;
    }
    machine_.changeState<InitDelivery>();
}

void ResumeGame::bonusRoad()
{
    const Level& level = *gameState_.currentLevel;
    display_.alterStadiumStateInstant(StadiumLight::bright);
    display_.setVaridovuzeSpeed(level.pace);
    featureManager_.applyFeaturesInstant(level.features);
    // Each ball stands for 2 s of the minute, so 10 balls played show 40. `PlaySixtySecs` works
    // its clock out from the same count.
    display_.showSixtySecsScore(gameState_.runs, 60 - 2 * sixtySecsBallCount_);
    display_.showHudRightTime();
    soundManager_.loopSound("SuperSixtySecsMusic");
    // At ball 0 the bonus had not begun, so the banner, the face and the card of its opening are
    // put up again. No ball count needs passing on, as `PlaySixtySecs` starts from zero by itself.
    if (sixtySecsBallCount_ == 0) {
        display_.showTiersText(Strings::TIER_SUPER_SIXTY_SECS, 0x000000, 0xFFFFFF);
        display_.setVaridovuzeExpression(Constant::BOWLO_FRAME_SINISTER);
        listeners_.add(helpScreens_.complete, this, &ResumeGame::playSixtySecs);
        helpScreens_.showSuperSixtySecsHelp();
        return;
    }
    const int played = sixtySecsBallCount_;
    machine_.changeState<PlaySixtySecs>();
    // The count is handed over after the change, since entering `PlaySixtySecs` clears its
    // counters. The cast skips this if another state is current by then.
    if (auto* bonus = dynamic_cast<PlaySixtySecs*>(machine_.currentState()))
        bonus->setBallsBowled(played);
}

void ResumeGame::playDeliveries()
{
    listeners_.remove(helpScreens_.complete, this, &ResumeGame::playDeliveries);
    machine_.changeState<InitDelivery>();
}

void ResumeGame::playSixtySecs()
{
    listeners_.remove(helpScreens_.complete, this, &ResumeGame::playSixtySecs);
    machine_.changeState<PlaySixtySecs>();
}

void ResumeGame::exit()
{
    // Undoes the hiding done for the bonus; `PlaySixtySecs` hides the button again in its own
    // `enter()`.
    pauseButton_.setVisible(true);
    // If the state is left with a card still up, its completion must not trigger a change of state
    // from here.
    listeners_.clear();
    helpScreens_.cleanUp();
}

} // namespace zorvath
