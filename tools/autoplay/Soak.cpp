/*
 * Steps a ScriptedPlayer frame by frame, checks what the frame left behind, and only then may act
 * as a player would. One generator, seeded once, draws the choices of the whole soak, so their
 * order decides how a seed plays out. When the application quits, is killed or gets stuck,
 * launch() replaces the player and clears what was remembered about it, while the report goes on
 * adding up.
 */
#include "Soak.h"

#include "ProcessMemory.h"
#include "StoredValues.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "model/GameState.h"
#include "platform/VideoOverlay.h"
#include "services/ShotControl.h"

#include <random>

namespace zorvath::autoplay {

namespace {

// 7200 frames, 120 s at 60 frames a second; the fault text in checkStuck() states the same time,
// so the two change together.
constexpr std::int64_t STUCK_FRAMES = 120 * 60;
constexpr std::string_view GAME_STATS = "states.game.GameStats";
constexpr std::string_view END_GAME = "states.game.EndGame";

// The screen buttons a player may tap, with how often one is chosen among those visible. The
// rating and the web-site buttons are left out: they would open the system's browser.
struct Button {
    const char* name;
    // Relative to the buttons visible at the time: with only playbtn and settingsbtn showing,
    // playbtn is picked 8 times in 9.
    int weight;
};
constexpr Button BUTTONS[] = {
    { "playbtn", 8 },
    { "settingsbtn", 1 },
    { "soundbtn", 1 },
    { "backbtn", 4 },
    { "continuebtn", 4 },
    { "nobtn", 2 },
    { "cancel", 4 },
    { "resume", 8 },
    { "restart", 1 },
    { "quit", 1 },
    { "sound", 1 },
};

class Soak {
public:
    Soak(const PlayerOptions& options, int games, std::FILE* log)
        : options_(options)
        , games_(games)
        , log_(log)
        , random_(options.seed)
    { }

    SoakReport run()
    {
        // Needed even when `games` is 0, since the closing trace line is written through a player.
        launch();
        while (report_.games < games_) {
            if (!player_->step()) {
                launch();
                continue;
            }
            ++report_.frames;
            afterFrame();
        }
        // Must come before the reset: the trace belongs to the player.
        player_->trace().write(TraceLine(player_->frame(), "soakEnd")
                                   .integer("games", report_.games)
                                   .integer("launches", report_.launches)
                                   .integer("faults", static_cast<std::int64_t>(report_.faults.size())));
        player_.reset();
        return report_;
    }

private:
    [[nodiscard]] bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    [[nodiscard]] int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    [[nodiscard]] std::uint64_t frame() const { return player_->frame(); }

    void launch()
    {
        // Destroys the old player before the new one is built on the same data and trace paths;
        // the assignment below would by itself build the new one first.
        player_.reset();
        PlayerOptions options = options_;
        // The count goes up only afterwards: a seed of 7 gives the launches 7, 8, 9 and so on,
        // different from each other but repeatable.
        options.seed = options_.seed + static_cast<std::uint64_t>(report_.launches);
        player_ = std::make_unique<ScriptedPlayer>(options);
        ++report_.launches;
        // What follows refers to the frames, balls and errors of the previous player; a kept
        // reactivateAt_, for one, would hold input back until a frame number of the old launch.
        lastState_.clear();
        idleFrames_ = 0;
        errorsSeen_ = 0;
        ballsSeen_ = 0;
        plannedBall_ = 0;
        pressedBall_ = 0;
        targetSlot_.reset();
        reactivateAt_.reset();
        nextTap_ = 0;
        nextButtonTap_ = 0;
    }

    // Reads the launch, frame and state of the current player, so a fault has to be reported
    // before launch() replaces it.
    void fault(const std::string& what)
    {
        const std::string text = "launch " + std::to_string(report_.launches) + ", frame " + std::to_string(frame())
            + " (" + std::string(player_->game().stateName()) + "): " + what;
        report_.faults.push_back(text);
        player_->trace().write(TraceLine(frame(), "soakFault").text("fault", what));
        std::fprintf(log_, "fault: %s\n", text.c_str());
    }

    void afterFrame()
    {
        checkErrors();
        followState();
        checkBalls();
        // After a relaunch the new player has not run a frame yet, so acting waits for the next
        // step.
        if (checkStuck())
            return;
        act();
    }

    void checkErrors()
    {
        // A running total: when it goes from 2 to 4, two faults are reported and errorsSeen_
        // catches up.
        const std::size_t errors = player_->game().errors.reportCount();
        for (; errorsSeen_ < errors; ++errorsSeen_) {
            ++report_.uncaughtErrors;
            fault("uncaught error (see the trace)");
        }
    }

    void followState()
    {
        const std::string_view state = player_->game().stateName();
        // Only the frame that finds a new state goes on, so a game is counted once however long
        // the stats state lasts.
        if (state == lastState_)
            return;
        lastState_ = state;
        idleFrames_ = 0;
        if (state == END_GAME) {
            // Every way a video can end, and no answer at all (it plays on to its reward).
            const int answer = between(0, 4);
            if (answer < 4)
                player_->answerVideo(static_cast<VideoAnswer>(answer));
        }
        if (state == GAME_STATS)
            gameOver();
    }

    void gameOver()
    {
        ++report_.games;
        const std::uint64_t resident = residentBytes();
        report_.residentAfterGame.push_back(resident);
        player_->trace().write(TraceLine(frame(), "soakGame")
                                   .integer("game", report_.games)
                                   .integer("resident", static_cast<std::int64_t>(resident)));
        std::fprintf(log_, "game %d: %.1f MB resident\n", report_.games, static_cast<double>(resident) / 1e6);
        std::fflush(log_);
    }

    void checkBalls()
    {
        const std::uint64_t completed = player_->ballsCompleted();
        // Balls completed since the last look are all counted, but the file is compared once,
        // against the model as it is now.
        if (completed == ballsSeen_)
            return;
        report_.balls += completed - ballsSeen_;
        ballsSeen_ = completed;
        const GameState* model = player_->game().game().model();
        const StoreManager* stores = player_->game().zorvath->storeManager();
        if (model == nullptr || stores == nullptr)
            return;
        // StoredValues copies the table when constructed, so a new one is needed for each
        // comparison.
        const StoredValues stored(stores->databasePath(), StoreTable::currentGame);
        const struct {
            std::string_view id;
            int value;
        } values[] = {
            { Id::gameBalls, model->balls },
            { Id::gameLevel, model->level },
            { Id::gameLives, model->lives },
            { Id::gameScore, model->runs },
        };
        for (const auto& [id, value] : values) {
            const auto file = stored.number(std::string(id));
            // An empty optional differs from any number, so a missing or non-numeric row is a
            // mismatch too. Each value counts by itself: one comparison can add up to four.
            if (file != value) {
                ++report_.mismatches;
                fault("stored " + std::string(id) + " is " + (file ? std::to_string(*file) : "missing")
                    + ", the model has " + std::to_string(value));
            }
        }
    }

    // Only looks, taps nothing. A screen whose buttons are all absent from BUTTONS counts as
    // offering no input.
    [[nodiscard]] bool inputPossible()
    {
        const ShotControl* control = player_->game().game().shotControl();
        if ((control != nullptr && control->running()) || player_->game().adverts.overlay() != nullptr)
            return true;
        if (player_->findVisible(PAUSE_BUTTON) != nullptr)
            return true;
        for (const Button& button : BUTTONS) {
            if (player_->findVisible(button.name) != nullptr)
                return true;
        }
        return false;
    }

    // True when the launch was given up for a stuck state.
    bool checkStuck()
    {
        // While deactivated the soak itself holds the input back, so those frames are not idle
        // ones.
        if (inputPossible() || reactivateAt_) {
            idleFrames_ = 0;
            return false;
        }
        // Idle frames must follow each other without a break: frame 7201 raises the fault, and an
        // input or a change of state starts the count again.
        if (++idleFrames_ <= STUCK_FRAMES)
            return false;
        ++report_.stuck;
        fault("120 s with no shot input live and no screen button visible");
        launch();
        return true;
    }

    void act()
    {
        // Blocks all other input until the drawn frame; the frame that activates ends here too, so
        // play resumes on the next one.
        if (reactivateAt_) {
            if (frame() >= *reactivateAt_) {
                reactivateAt_.reset();
                player_->activate();
            }
            return;
        }
        const GameState* model = player_->game().game().model();
        if (model != nullptr && model->playing && disrupt())
            return;
        // A menu or screen over the game comes first: under the pause menu a ball stands frozen.
        if (tapAButton())
            return;
        if (const auto ball = player_->ballInPlay()) {
            playBall(*ball);
            return;
        }
        const ShotControl* control = player_->game().game().shotControl();
        if (control != nullptr && control->running()) {
            // A card waits for a press on either button.
            if (frame() >= nextTap_) {
                player_->press(chance(0.5) ? Shot::left : Shot::right);
                nextTap_ = frame() + static_cast<std::uint64_t>(between(20, 120));
            }
            return;
        }
    }

    // The rare things a player does while playing; true when one was done.
    bool disrupt()
    {
        // The chances are per frame: at 60 frames a second, 1 in 2400 comes about every 40 s of
        // play and 1 in 40000 about every 11 minutes.
        if (chance(1.0 / 2400)) {
            // False when no pause button is visible; act() then goes on to other input in the same
            // frame.
            return player_->tapNamed(PAUSE_BUTTON);
        }
        if (chance(1.0 / 6000)) {
            player_->deactivate();
            reactivateAt_ = frame() + static_cast<std::uint64_t>(between(30, 300));
            return true;
        }
        if (chance(1.0 / 6000)) {
            player_->keyBack();
            return true;
        }
        if (chance(1.0 / 20000)) {
            player_->kill();
            launch();
            return true;
        }
        if (chance(1.0 / 40000)) {
            // quit() runs its closing frame itself, so the player can be replaced without another
            // step().
            player_->quit();
            launch();
            return true;
        }
        return false;
    }

    void playBall(const ScriptedPlayer::Ball& ball)
    {
        // The plan is drawn once for a ball and kept over the frames until its slot comes.
        if (ball.number != plannedBall_) {
            plannedBall_ = ball.number;
            targetSlot_.reset();
            // One ball in ten keeps no target and is let go without a press.
            if (!chance(0.1))
                targetSlot_ = between(-2, 12);
            const int kind = between(0, 19);
            // Of the 20 draws, 0 to 13 hit, 14 to 16 miss, 17 goes left, and 18 and 19 go right.
            shot_ = kind < 14 ? Shot::hit : kind < 17 ? Shot::miss : kind < 18 ? Shot::left : Shot::right;
        }
        // Waits for the target slot or a later one, so a slot stepped over between two frames
        // still brings the press; pressedBall_ keeps it to one press a ball.
        if (!targetSlot_ || !ball.slot || *ball.slot < *targetSlot_ || pressedBall_ == ball.number)
            return;
        pressedBall_ = ball.number;
        const std::optional<Shot> side = ScriptedPlayer::sideFor(*ball.manager, shot_);
        // The argument of value_or() is evaluated even when a side is known, so each press uses up
        // one draw; making that conditional would change the rest of the run for a given seed.
        player_->press(side.value_or(chance(0.5) ? Shot::left : Shot::right));
    }

    // True when a screen button is visible: one is tapped once it has been looked at a moment.
    bool tapAButton()
    {
        std::vector<const Button*> visible;
        int total = 0;
        for (const Button& button : BUTTONS) {
            if (player_->findVisible(button.name) != nullptr) {
                visible.push_back(&button);
                total += button.weight;
            }
        }
        if (visible.empty()) {
            // Moved ahead on each frame without a button, so a screen that opens is left alone for
            // 30 to 180 frames first.
            nextButtonTap_ = frame() + static_cast<std::uint64_t>(between(30, 180));
            return false;
        }
        // True without a tap, which keeps act() from playing the ball behind the screen.
        if (frame() < nextButtonTap_)
            return true;
        // A weighted pick: with soundbtn (1) and backbtn (4) visible the total is 5; 0 falls below
        // zero at soundbtn, 1 to 4 only at backbtn.
        int pick = between(0, total - 1);
        for (const Button* button : visible) {
            pick -= button->weight;
            if (pick < 0) {
                player_->tapNamed(button->name);
                break;
            }
        }
        nextButtonTap_ = frame() + static_cast<std::uint64_t>(between(30, 180));
        return true;
    }

    PlayerOptions options_;
    int games_;
    // Borrowed from the caller and not closed here.
    std::FILE* log_;
    std::mt19937_64 random_;
    std::unique_ptr<ScriptedPlayer> player_;
    SoakReport report_;

    std::string lastState_;
    std::int64_t idleFrames_ { 0 };
    std::size_t errorsSeen_ { 0 };
    std::uint64_t ballsSeen_ { 0 };
    std::uint64_t plannedBall_ { 0 };
    std::uint64_t pressedBall_ { 0 };
    std::optional<int> targetSlot_;
    Shot shot_ { Shot::hit };
    // Set only while the application is deactivated: the frame from which act() activates it
    // again.
    std::optional<std::uint64_t> reactivateAt_;
    std::uint64_t nextTap_ { 0 };
    std::uint64_t nextButtonTap_ { 0 };
};

} // namespace

SoakReport runSoak(const PlayerOptions& options, int games, std::FILE* log)
{
    return Soak(options, games, log).run();
}

} // namespace zorvath::autoplay
