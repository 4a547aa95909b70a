#pragma once

#include "art/screens/StatsBackground.h"
#include "art/screens/StatsScreenLayout.h"
#include "display/RatingScreen.h"
#include "display/ScreenServices.h"
#include "display/SettingsScreen.h"
#include "engine/display/BitmapSprite.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Signal.h"

#include <memory>

namespace engine {
class StillRenderedAhead;
}

namespace zorvath {

class GameState;
class GameStatsStore;
class SettingsStore;
class StatsStore;
class StoreManager;

// The menu screen with the best and the last score, Play and Settings: the front screen without
// a game model, the statistics screen with the finished game's. Its owner places it at the stage
// centre. Only the statistics screen may put up the rating prompt.
class StatsScreen : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    // The background is `background`'s image where there is one, else rendered here.
    StatsScreen(platform::Signal<double>& fixedTick, StoreManager& storeManager, ScreenServices services,
        const GameState* gameModel = nullptr, engine::StillRenderedAhead* background = nullptr);
    ~StatsScreen() override;

    // The background rendered ahead, on a thread of its own, for the screens that show it: only
    // the part the stage shows around the screen at its centre.
    [[nodiscard]] static std::unique_ptr<engine::StillRenderedAhead> renderBackgroundAhead();
    // Lays out and draws the screen's texts once, each alone, at the stage's scale: their fonts
    // are ready on this thread when the screen first shows.
    static void readyFonts();

    // Puts the rating prompt up when every one of its conditions holds, in their order.
    void showRatingIfAppropriate();

    // The first click of Play; later ones, and Settings, do nothing after it.
    platform::Signal<> playGame;

    [[nodiscard]] art::StatsScreenLayout& layout() { return layout_; }
    // The open settings screen, or none.
    [[nodiscard]] SettingsScreen* settingsScreen() const { return settingsScreen_.get(); }
    // The rating prompt while it is up, or none.
    [[nodiscard]] RatingScreen* ratingScreen() const;

private:
    void onPlay(platform::Event& event);
    void onSettings(platform::Event& event);
    void closeSettings();
    [[nodiscard]] bool ratingIsAppropriate() const;
    void showRating();
    void onRatingClicked();
    void closeRating();
    void stopListeningToButtons();

    platform::Signal<double>& fixedTick_;
    StoreManager& storeManager_;
    SettingsStore& settingsStore_;
    StatsStore& statsStore_;
    GameStatsStore& gameStatsStore_;
    ScreenServices services_;
    const GameState* gameModel_;

    // The background is one image, shared when rendered ahead; the layout stays live so that its buttons
    // take clicks, and the renderer keeps its unchanging picture in the layer cache.
    engine::BitmapSprite background_;
    art::StatsScreenLayout layout_;
    std::unique_ptr<SettingsScreen> settingsScreen_;
    std::unique_ptr<RatingScreen> ratingScreen_;
};

} // namespace zorvath
