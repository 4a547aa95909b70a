#pragma once

#include "config/FeatureId.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SoundManager;
}

namespace zorvath {

namespace art {
class ArtCatalogue;
}

class GameState;
class ShotControl;
class StoreManager;

// The help cards: one full-screen card at a time over the stadium and under the shot buttons.
// Any shot dismisses it and sends `complete`; while it is up the game timer stands still.
// Once-only cards are recorded in the help store when dismissed and not shown again.
class HelpScreens : public platform::Subscriber {
public:
    // The card layer goes on top of `container`, the game's content container, while a card is up.
    // `catalogue` makes the cards; the standard one when none is given.
    HelpScreens(StoreManager& stores, platform::DisplayObjectContainer& container, GameState& gameState,
        ShotControl& shotControl, engine::SoundManager& soundManager, const art::ArtCatalogue* catalogue = nullptr);
    HelpScreens(const HelpScreens&) = delete;
    HelpScreens& operator=(const HelpScreens&) = delete;
    ~HelpScreens();

    // Sent at each dismissal, inside the dispatch of the press that dismissed the card.
    platform::Signal<> complete;

    // Shows a card that records nothing.
    void showHelpScreen(std::string_view card);
    // The card of the current level's first carded feature, else its pace card.
    void showHelpForCurrentLevel();
    // The once-only cards: false, with nothing shown and no `complete` to follow, when the card
    // was dismissed before.
    bool showIntroHelp();
    bool showIntroHelp2();
    bool showHitHelp();
    bool showLifeLostHelp();
    bool showLifeGainedHelp();
    bool showSuperBallLifeHelp();
    bool showSuperBallSSSHelp();
    void showSuperSixtySecsHelp();

    // Hide and show the layer without taking the card down.
    void hide();
    void show();
    // Takes a card down without a dismissal: nothing is recorded and no `complete` is sent.
    void cleanUp();

    // The layer that holds the backdrop and the card on show.
    [[nodiscard]] const platform::DisplayObjectContainer& layer() const { return layer_; }
    // The card on show, or none, and the name of its art symbol (empty when none).
    [[nodiscard]] platform::DisplayObject* card() const { return card_.get(); }
    [[nodiscard]] const std::string& cardType() const { return cardType_; }
    // The help id recorded at the next dismissal; empty when none.
    [[nodiscard]] const std::string& overlayHelpId() const { return overlayHelpId_; }

private:
    // A level card: its art symbol and its help store id.
    struct LevelHelp {
        std::string_view type;
        std::string_view id;
    };

    void createDictionary();
    bool showOnce(std::string_view card, std::string_view id);
    void dismiss(int shot);
    void takeCardDown();
    void stopListening();

    StoreManager& stores_;
    platform::DisplayObjectContainer& container_;
    GameState& gameState_;
    ShotControl& shotControl_;
    engine::SoundManager& soundManager_;
    const art::ArtCatalogue& catalogue_;

    std::map<FeatureId, LevelHelp> levelHelp_;
    platform::DisplayObjectContainer layer_;
    std::unique_ptr<platform::DisplayObject> backdrop_;
    std::unique_ptr<platform::DisplayObject> card_;
    std::string cardType_;
    std::string overlayHelpId_;
};

} // namespace zorvath
