#pragma once

#include "config/Strokes.h"
#include "model/BallType.h"
#include "platform/Signal.h"

#include <map>
#include <string>

namespace zorvath {

class Analytics;
class Delivery;
class GameStatsStore;
class Level;
class StatsStore;
class StoreManager;

// The one model of the game being played. Every stored value is written to the current-game
// table the moment it changes, each step that changes several values in one transaction; the
// running counts of a game live only there.
class GameState : public platform::Subscriber {
public:
    // The stores must be built; the game timer runs on `fixedTick`.
    GameState(StoreManager& stores, platform::Signal<double>& fixedTick, Analytics& analytics);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The fields of a new game; `clearStore` also clears the stored game (level 1, 3 lives).
    void reset(bool clearStore = true);
    void processDelivery(const Delivery& delivery);
    void sixtySecsInit();
    void sixtySecsComplete();
    void saveCurrentLevelType();
    void smashTv();
    void hitInHead();
    void updateTimer(double seconds);
    void startGame();
    void pauseTimer();
    void resumeTimer();
    void cancelGame();
    void addExtraLife();
    // Rolls the stored game up into the lifetime statistics.
    void endGame();

    bool playing { false };
    int level { 0 };
    int balls { 0 };
    int lives { 0 };
    int runs { 0 };
    int bestScore { 0 };
    int livesGained { 0 };
    int levelsSinceInterstitial { 0 };
    const Level* currentLevel { nullptr };
    // The features choose a pair by which table is in force, so these point into Strokes.
    const HitResultArray* hitResultArray { nullptr };
    const HitScoreArray* hitScoreArray { nullptr };
    double gameDuration { 0 };
    bool glowBall { false };
    bool noStumps { false };
    bool sixtySecs { false };
    bool superSixthBall { false };
    bool showPraco { false };
    bool headBlow { false };
    bool batsmanDown { false };
    double runMultiplier { 0 };
    BallType ballType;
    bool bigStumps { false };
    bool playSixtySecs { false };
    int showHitTutorialCount { 0 };
    bool perfectLevel { false };
    bool highscoreShown { false };
    // After `endGame`: whether the game set a new lifetime record, by current-game id.
    std::map<std::string, bool, std::less<>> personalBests;

private:
    void countDelivery(const Delivery& delivery);
    void startSixtySecs();
    void endSixtySecs();
    void countBall();
    void loseWicket();
    void scoreRuns(int shotScore);
    void countSix();
    void rollUpRecords();
    void rollUpCounts();

    GameStatsStore& game_;
    StatsStore& stats_;
    platform::Signal<double>& fixedTick_;
    Analytics& analytics_;
};

} // namespace zorvath
