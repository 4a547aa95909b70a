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

// The picture of the menu screen: its layout showing two scores over the background's image,
// rendered ahead on a thread of its own once that image is.
class StatsLayoutAhead {
public:
    StatsLayoutAhead(int best, int last, std::shared_ptr<engine::StillRenderedAhead> background);
    StatsLayoutAhead(const StatsLayoutAhead&) = delete;
    StatsLayoutAhead& operator=(const StatsLayoutAhead&) = delete;
    ~StatsLayoutAhead();

    [[nodiscard]] bool shows(int best, int last) const { return best == best_ && last == last_; }
    // Waits for the rendering when it is not done yet.
    [[nodiscard]] const engine::BitmapFrame& image();
    [[nodiscard]] const std::shared_ptr<engine::StillRenderedAhead>& background() const { return background_; }
    // A layout of the screen's own, made with the picture (the art takes a while to make); a new
    // one once that is taken.
    [[nodiscard]] std::unique_ptr<art::StatsScreenLayout> takeLayout();

private:
    int best_;
    int last_;
    std::shared_ptr<engine::StillRenderedAhead> background_;
    std::unique_ptr<art::StatsScreenLayout> liveLayout_;
    std::unique_ptr<engine::StillRenderedAhead> picture_;
};

// The menu screen with the best and the last score, Play and Settings: the front screen without
// a game model, the statistics screen with the finished game's. Its owner places it at the stage
// centre. Only the statistics screen may put up the rating prompt.
class StatsScreen : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    // The background is `background`'s image where there is one, else rendered here. The screen
    // is drawn from `layout`'s picture where that shows its scores, else the layout as art; drawn
    // from it, the screen renders its settings' picture ahead as well.
    StatsScreen(platform::Signal<double>& fixedTick, StoreManager& storeManager, ScreenServices services,
        const GameState* gameModel = nullptr, const std::shared_ptr<engine::StillRenderedAhead>& background = nullptr,
        StatsLayoutAhead* layout = nullptr);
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

    [[nodiscard]] art::StatsScreenLayout& layout() { return *layout_; }
    // Whether the layout is drawn from a picture rendered ahead.
    [[nodiscard]] bool layoutFromPicture() const { return layoutPicture_.parent() == this; }
    // Whether the settings screen is drawn from a picture rendered ahead but for its sound button
    // (from the screen's second frame on, where the screen is drawn from its picture).
    [[nodiscard]] bool settingsFromPicture() const { return settingsAhead_ != nullptr; }
    // The open settings screen, or none.
    [[nodiscard]] SettingsScreen* settingsScreen() const { return settingsScreen_.get(); }
    // The rating prompt while it is up, or none.
    [[nodiscard]] RatingScreen* ratingScreen() const;

private:
    void onPlay(platform::Event& event);
    void onSettings(platform::Event& event);
    void renderSettingsAhead();
    // The layout, or the settings over the background; each from its picture where there is one.
    void showPictures();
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
    // take clicks, and the renderer keeps its unchanging picture in the layer cache. Drawn from the
    // screen's picture, the layout itself stays over it, fully transparent, to take the clicks.
    engine::BitmapSprite background_;
    engine::BitmapSprite layoutPicture_;
    std::unique_ptr<art::StatsScreenLayout> layout_;
    std::shared_ptr<engine::StillRenderedAhead> settingsBackground_;
    std::unique_ptr<engine::StillRenderedAhead> settingsAhead_;
    engine::BitmapSprite settingsPicture_;
    std::unique_ptr<SettingsScreen> settingsScreen_;
    std::unique_ptr<RatingScreen> ratingScreen_;
};

} // namespace zorvath
