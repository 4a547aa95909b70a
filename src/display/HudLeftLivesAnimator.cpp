/*
 * Shows lost lives as crosses on the panel: the constructor swaps each cross clip for an animation
 * player, and showLives() sets every player from the table row for the new count.
 */
#include "display/HudLeftLivesAnimator.h"

#include "platform/Error.h"

#include <string>

namespace zorvath {

namespace {

enum class Cross { Hidden, Plays, Last };

struct LivesRow {
    int lives;
    bool animate;
    Cross crosses[3];
};

// The rows cover 0 to 3 lives, with and without animation. For 1 life with animation, the first
// cross stands on its last frame, the second plays and the third is hidden.
constexpr LivesRow LIVES_TABLE[] {
    { 3, true, { Cross::Hidden, Cross::Hidden, Cross::Hidden } },
    { 3, false, { Cross::Hidden, Cross::Hidden, Cross::Hidden } },
    { 2, true, { Cross::Plays, Cross::Hidden, Cross::Hidden } },
    { 1, true, { Cross::Last, Cross::Plays, Cross::Hidden } },
    { 0, true, { Cross::Last, Cross::Last, Cross::Plays } },
    { 2, false, { Cross::Last, Cross::Hidden, Cross::Hidden } },
    { 1, false, { Cross::Last, Cross::Last, Cross::Hidden } },
    { 0, false, { Cross::Last, Cross::Last, Cross::Last } },
};

} // namespace

HudLeftLivesAnimator::HudLeftLivesAnimator(platform::Signal<double>& tick)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        const std::string name = "cross" + std::to_string(i + 1);
        auto* cross = dynamic_cast<platform::TimelineClip*>(getChildByName(name));
        if (cross == nullptr)
            throw platform::Error("the lives panel lacks its clip \"" + name + "\"");
        // The clip leaves the panel and its player takes over the display.
        removeChild(*cross);
        auto& player = make<engine::ClipAnimation>(tick);
        player.prepareClip(*cross, FRAME_RATE);
        player.showNothing();
        addChild(player);
        crosses[i] = &player;
    }
}

void HudLeftLivesAnimator::showLives(int lives, bool animate)
{
    // An unchanged count returns whatever animate says, so repeating it does not restart or cut
    // short a playing cross.
    if (lives == previousLives)
        return;
    for (const LivesRow& row : LIVES_TABLE) {
        if (row.lives != lives || row.animate != animate)
            continue;
        for (std::size_t i = 0; i < crosses.size(); ++i) {
            switch (row.crosses[i]) {
            case Cross::Hidden:
                crosses[i]->showNothing();
                break;
            case Cross::Plays:
                crosses[i]->playFromStart();
                break;
            case Cross::Last:
                crosses[i]->showLastFrame();
                break;
            }
        }
        break;
    }
    // Stored even when no row matched; the crosses then stay as they were.
    previousLives = lives;
}

} // namespace zorvath
