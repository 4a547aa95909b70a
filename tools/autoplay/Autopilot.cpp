/*
 * Steps the player, then gives at most one kind of input: the ball in play comes first, then a
 * running shot control, then the buttons in list order. Only the last two start a pause.
 */
#include "Autopilot.h"

#include "services/ShotControl.h"

namespace zorvath::autoplay {

namespace {

// Frames between two presses or taps of the screens, as a person leaves them.
constexpr std::uint64_t PAUSE_FRAMES = 30;

} // namespace

bool Autopilot::playUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        play();
    }
    // The last frame played may have fulfilled the condition.
    return done();
}

void Autopilot::play()
{
    player_.step();
    if (const auto ball = player_.ballInPlay()) {
        // `>=` still presses when the exact slot was passed over, and `pressedBall_` keeps it to
        // one press per ball.
        if (ball->slot && *ball->slot >= slot && ball->number != pressedBall_) {
            pressedBall_ = ball->number;
            player_.press(ScriptedPlayer::sideFor(*ball->manager, shot).value_or(Shot::left));
        }
        return;
    }
    if (player_.frame() < quietUntil_)
        return;
    const ShotControl* control = player_.game().game().shotControl();
    if (control != nullptr && control->running()) {
        player_.press(Shot::left);
        quietUntil_ = player_.frame() + PAUSE_FRAMES;
        return;
    }
    for (const std::string& name : buttons) {
        if (player_.tapNamed(name)) {
            quietUntil_ = player_.frame() + PAUSE_FRAMES;
            return;
        }
    }
}

} // namespace zorvath::autoplay
