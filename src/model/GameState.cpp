/*
 * Counts each ball into the running game and, when the game ends, folds the stored counts into the
 * lifetime statistics. A ball enters through processDelivery, which updates the fields and the
 * current-game store together and reports wickets and bonuses to analytics. The ball is counted
 * before its wicket or runs, and the later steps rely on that: a balls value of 0 tells them that
 * a level has just been completed. The timer runs separately, on the fixed tick, between startGame
 * and pauseTimer, cancelGame or endGame. endGame works from the store and not from the fields.
 */
#include "model/GameState.h"

#include "config/Level.h"
#include "data/Analytics.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "data/ValueRanges.h"
#include "model/Delivery.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace zorvath {

namespace {

constexpr int BALLS_PER_LEVEL = 6;
constexpr int FULL_LIVES = 3;
constexpr int PERFECT_STREAK = 6;
constexpr int HIT_HELP_LEVELS = 3;
// A score below this counts as a miss for the tutorial, so 0, 1 and 2 do and 3 does not.
constexpr int HIT_HELP_SCORE = 3;

// Stored values may stand at the ends of an int (a file changed by hand).
int plus(int value, int amount)
{
    // The sum is made in 64 bits, where two ints cannot overflow, and only then brought back to an
    // int.
    return saturatedInt(static_cast<std::int64_t>(value) + amount);
}

// Converting a double outside the int range is undefined in C++, so both ends are caught before
// the cast. A fraction is cut toward zero.
int saturated(double value)
{
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

// Until reset runs, lives and runMultiplier are 0 and the two hit tables are null, so reset has to
// come before the first ball. The stores, the tick and the analytics are held by reference and
// must outlive this object.
GameState::GameState(StoreManager& stores, platform::Signal<double>& fixedTick, Analytics& analytics)
    : game_(*stores.gameStatsStore)
    , stats_(*stores.statsStore)
    , fixedTick_(fixedTick)
    , analytics_(analytics)
{ }

void GameState::reset(bool clearStore)
{
    playing = false;
    level = 1;
    balls = 0;
    lives = FULL_LIVES;
    runs = 0;
    // The best score comes from the lifetime statistics, so it survives a reset that clears the
    // stored game.
    bestScore = stats_.retrieve(Id::statsHighScore);
    livesGained = 0;
    levelsSinceInterstitial = 0;
    currentLevel = nullptr;
    hitResultArray = &Strokes::HIT_RESULT_ARRAY;
    hitScoreArray = &Strokes::HIT_SCORE_ARRAY;
    noStumps = false;
    sixtySecs = false;
    superSixthBall = false;
    showPraco = false;
    headBlow = false;
    batsmanDown = false;
    glowBall = false;
    runMultiplier = 1;
    ballType.clear();
    bigStumps = false;
    playSixtySecs = false;
    showHitTutorialCount = 0;
    gameDuration = 0;
    perfectLevel = false;
    highscoreShown = false;
    if (clearStore) {
        game_.transaction([this] {
            // The starting level and lives are written after the wipe, so that they stand whatever
            // values it leaves. One transaction keeps the wipe and both writes together.
            game_.resetAll();
            game_.store(Id::gameLevel, 1);
            game_.store(Id::gameLives, FULL_LIVES);
        });
    }
    personalBests.clear();
}

void GameState::processDelivery(const Delivery& delivery)
{
    game_.transaction([&] { countDelivery(delivery); });
}

// Runs inside the transaction of processDelivery.
void GameState::countDelivery(const Delivery& delivery)
{
    // Cleared at every ball, so the flag holds only from the six that completes a perfect level
    // until the next ball.
    perfectLevel = false;
    countBall();
    if (delivery.isOut)
        loseWicket();
    if (delivery.shotScore > 0)
        scoreRuns(delivery.shotScore);
    // Any score other than 6, a four as much as a miss, ends the streak of sixes.
    if (delivery.shotScore == 6)
        countSix();
    else
        game_.store(Id::gameCurrentSixesStreak, 0);
    // Tests the level after the ball was counted. Weak balls add up on levels 1 and 2, but the
    // sixth ball of level 2 has already moved the level to 3 and so sets the count to 0.
    if (level < HIT_HELP_LEVELS && delivery.shotScore < HIT_HELP_SCORE)
        ++showHitTutorialCount;
    else
        showHitTutorialCount = 0;
}

void GameState::countBall()
{
    // In the bonus mode a ball counts toward the bonus only; neither the ball number nor the level
    // moves.
    if (sixtySecs) {
        game_.increment(Id::gameSixtySecsDeliveries);
        return;
    }
    // With balls at 5 on level 1, the next ball makes 6, so balls returns to 0 and the level
    // becomes 2. The modifiers and type stored for the finished level are cleared with it.
    if (++balls >= BALLS_PER_LEVEL) {
        balls = 0;
        level = plus(level, 1);
        game_.store(Id::gameLevel, level);
        game_.store(Id::gameLevelModifiers, 0);
        game_.store(Id::gameLevelTypeId, 0);
    }
    game_.store(Id::gameBalls, balls);
}

// The events carry the level after the ball was counted: a wicket on a level's sixth ball
// reports the next level.
void GameState::loseWicket()
{
    lives = plus(lives, -1);
    game_.store(Id::gameLives, lives);
    const int wicket = game_.increment(Id::gameWicketsLost);
    analytics_.lifeLost(level);
    analytics_.lifeNumberLost(wicket, level);
    // Tests for exactly 0, so the game-over event goes out on the wicket that takes the last life
    // and not on one after it.
    if (lives == 0)
        analytics_.gameOver(level);
}

void GameState::scoreRuns(int shotScore)
{
    // The fraction is dropped at every shot and not carried on: 10 runs and a 3 at a multiplier of
    // 1.5 make 14.5, kept as 14.
    runs = saturated(std::trunc(runs + shotScore * runMultiplier));
    game_.store(Id::gameScore, runs);
    // The bonus score takes the plain shot score, without the multiplier.
    if (sixtySecs)
        game_.add(Id::gameCurrentScoreSSS, shotScore);
    switch (shotScore) {
    case 6:
        game_.increment(Id::gameSixesHit);
        break;
    case 4:
        game_.increment(Id::gameFoursHit);
        break;
    case 3:
        game_.increment(Id::gameThreesHit);
        break;
    case 2:
        game_.increment(Id::gameTwosHit);
        break;
    // Other scores, such as 1, add to the runs but have no count of their own.
    default:
        break;
    }
}

void GameState::countSix()
{
    // The kinds are separate bits, so one six can raise several counts: a ball that is both
    // BASEBALL and GOLDEN_BALL adds to home runs and to golden ball sixes.
    const std::pair<int, std::string_view> kinds[] = {
        { BallType::BASEBALL, Id::gameHomeRuns },
        { BallType::GOLF_BALL, Id::gameGolfBallSixes },
        { BallType::INVISI_BALL, Id::gameInvisiBallSixes },
        { BallType::SUPER_BALL, Id::gameSuperBallSixes },
        { BallType::GOLDEN_BALL, Id::gameGoldenBallSixes },
    };
    for (const auto& [kind, id] : kinds) {
        if (ballType.isA(kind))
            game_.increment(id);
    }
    if (glowBall)
        game_.increment(Id::gameGlowBallSixes);

    const int streak = game_.increment(Id::gameCurrentSixesStreak);
    game_.storeIfLarger(Id::gameMaxSixesStreak, streak);
    // countBall has already wrapped the number to 0 if this was the level's last ball.
    const bool sixthBall = balls == 0;
    // The streak runs on across levels, so it may be above 6 here; at least 6 on a sixth ball
    // means that the whole level was sixes.
    if (sixthBall && !sixtySecs && streak >= PERFECT_STREAK) {
        game_.increment(Id::gamePerfectLevels);
        perfectLevel = true;
    }
    // Outside the bonus mode only: there every ball leaves `balls` at 0, and each six would
    // start the mode again.
    if (superSixthBall && sixthBall && !sixtySecs) {
        // The reward is a life while fewer than three are left, otherwise the bonus mode.
        if (lives < FULL_LIVES) {
            lives = plus(lives, 1);
            game_.store(Id::gameLives, lives);
            livesGained = plus(livesGained, 1);
            game_.increment(Id::gameLivesGained);
            analytics_.lifeGained(level);
        } else {
            playSixtySecs = true;
            sixtySecsInit();
        }
    }
}

void GameState::sixtySecsInit()
{
    // When a six starts the bonus, this transaction opens inside the one of processDelivery, so
    // the store has to accept nesting.
    game_.transaction([this] { startSixtySecs(); });
}

// Opens the bonus in the store only; the sixtySecs field, which countBall and scoreRuns go by, is
// left as it was.
void GameState::startSixtySecs()
{
    game_.store(Id::gameIsInSixtySecs, 1);
    game_.store(Id::gameSixtySecsDeliveries, 0);
    game_.store(Id::gameCurrentScoreSSS, 0);
    analytics_.superSixtySecs(level);
}

void GameState::sixtySecsComplete()
{
    game_.transaction([this] { endSixtySecs(); });
}

void GameState::endSixtySecs()
{
    sixtySecs = false;
    // The best bonus score must be taken before the current one is set to 0 below.
    game_.storeIfLarger(Id::gameMaxScoreSSS, game_.retrieve(Id::gameCurrentScoreSSS));
    game_.store(Id::gameIsInSixtySecs, 0);
    game_.store(Id::gameSixtySecsDeliveries, 0);
    game_.store(Id::gameCurrentScoreSSS, 0);
    // countBall does not move the level during the bonus, so the step to the next level is made
    // here.
    level = plus(level, 1);
    game_.store(Id::gameLevel, level);
    game_.store(Id::gameLevelTypeId, 0);
}

void GameState::saveCurrentLevelType()
{
    // With no current level the stored type stays as it is. countBall and endSixtySecs set it to 0
    // on a level change, so this has to be called again for the new level.
    if (currentLevel != nullptr)
        game_.store(Id::gameLevelTypeId, currentLevel->type);
}

void GameState::smashTv()
{
    game_.increment(Id::gameTvHit);
    analytics_.tvSmashed();
}

void GameState::hitInHead()
{
    headBlow = true;
    game_.increment(Id::gameHitInHead);
}

// The store skips an unchanged value, so this writes once per whole second of play.
void GameState::updateTimer(double seconds)
{
    gameDuration += seconds;
    // The fraction is kept in the field alone: 59.98 seconds are stored as 59.
    game_.store(Id::gameSecondsPlayed, saturated(std::floor(gameDuration)));
}

void GameState::startGame()
{
    game_.store(Id::gameInProgress, 1);
    fixedTick_.add(this, &GameState::updateTimer);
}

void GameState::pauseTimer()
{
    fixedTick_.remove(this, &GameState::updateTimer);
}

void GameState::resumeTimer()
{
    // Without a game in progress the timer stays off, so a resume after cancelGame or endGame does
    // not start it again.
    if (game_.retrieve(Id::gameInProgress) != 0)
        fixedTick_.add(this, &GameState::updateTimer);
}

// Drops the game without touching the lifetime statistics, unlike endGame.
void GameState::cancelGame()
{
    fixedTick_.remove(this, &GameState::updateTimer);
    game_.store(Id::gameInProgress, 0);
}

void GameState::addExtraLife()
{
    game_.transaction([this] {
        // Not limited to three lives, unlike the life won by a super sixth ball.
        lives = plus(lives, 1);
        game_.store(Id::gameLives, lives);
        livesGained = plus(livesGained, 1);
        game_.increment(Id::gameLivesGained);
    });
}

// Reads the stored game only, so it also closes a game that was never loaded into the fields.
void GameState::endGame()
{
    fixedTick_.remove(this, &GameState::updateTimer);
    game_.transaction([this] {
        game_.store(Id::gameInProgress, 0);
        rollUpRecords();
        stats_.increment(Id::statsGamesPlayed);
        rollUpCounts();
    });
    const int seconds = game_.retrieve(Id::gameSecondsPlayed);
    // Reports minutes rounded up to the next half: 61 seconds give 3 half minutes, sent as 1.5.
    analytics_.gameDuration(std::ceil(seconds / 30.0) / 2);
}

void GameState::rollUpRecords()
{
    const std::pair<std::string_view, std::string_view> records[] = {
        { Id::statsHighScore, Id::gameScore },
        { Id::statsHighScoreSSS, Id::gameMaxScoreSSS },
        { Id::statsHighLevel, Id::gameLevel },
        { Id::statsSixesStreak, Id::gameMaxSixesStreak },
        { Id::statsSixesOneGame, Id::gameSixesHit },
    };
    // Overwrites the entry of an earlier game, so the map tells of the latest endGame.
    for (const auto& [record, gameId] : records)
        personalBests.insert_or_assign(std::string(gameId), stats_.storeIfLarger(record, game_.retrieve(gameId)));
}

// These are sums, and nothing here clears the game's counts afterwards, so a stored game must be
// rolled up once only.
void GameState::rollUpCounts()
{
    const std::pair<std::string_view, std::string_view> sums[] = {
        { Id::statsHitInHead, Id::gameHitInHead },
        { Id::statsTvHit, Id::gameTvHit },
        { Id::statsPerfectLevels, Id::gamePerfectLevels },
        { Id::statsPointsScored, Id::gameScore },
        { Id::statsSecondsPlayed, Id::gameSecondsPlayed },
        { Id::statsSixesHit, Id::gameSixesHit },
        { Id::statsFoursHit, Id::gameFoursHit },
        { Id::statsThreesHit, Id::gameThreesHit },
        { Id::statsTwosHit, Id::gameTwosHit },
        { Id::statsWicketsLost, Id::gameWicketsLost },
        { Id::statsHomeRuns, Id::gameHomeRuns },
        { Id::statsGolfBallSixes, Id::gameGolfBallSixes },
        { Id::statsInvisiBallSixes, Id::gameInvisiBallSixes },
        { Id::statsSuperBallSixes, Id::gameSuperBallSixes },
        { Id::statsGoldenBallSixes, Id::gameGoldenBallSixes },
        { Id::statsGlowBallSixes, Id::gameGlowBallSixes },
    };
    for (const auto& [stat, gameId] : sums)
        stats_.add(stat, game_.retrieve(gameId));
}

} // namespace zorvath
