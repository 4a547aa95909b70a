/*
 * Puts a help card and its backdrop on a layer over the game, pauses the game timer and starts the
 * shot input until a shot dismisses the card. Every way of showing a card ends in
 * `showHelpScreen`; the callers differ in how they choose the card and whether they set
 * `overlayHelpId_` first. That id is written to the help store by `dismiss`, not at showing. A
 * showing takes one start of the shared shot input and one timer pause, which `dismiss` or
 * `cleanUp` gives back.
 */
#include "services/HelpScreens.h"

#include "art/ArtCatalogue.h"
#include "config/Level.h"
#include "config/ScreenSize.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "engine/audio/SoundManager.h"
#include "model/GameState.h"
#include "platform/TextField.h"
#include "services/ShotControl.h"

#include <string>

namespace zorvath {

HelpScreens::HelpScreens(StoreManager& stores, platform::DisplayObjectContainer& container, GameState& gameState,
    ShotControl& shotControl, engine::SoundManager& soundManager, const art::ArtCatalogue* catalogue)
    : stores_(stores)
    , container_(container)
    , gameState_(gameState)
    , shotControl_(shotControl)
    , soundManager_(soundManager)
    , catalogue_(catalogue ? *catalogue : art::ArtCatalogue::standard())
{
    createDictionary();
    layer_.setScaleX(ScreenSize::scale);
    layer_.setScaleY(ScreenSize::scale);
    layer_.setX(ScreenSize::stageCentre.x);
    layer_.setY(ScreenSize::stageCentre.y);
    backdrop_ = catalogue_.create("BlackOverlay");
    backdrop_->setScaleX(ScreenSize::scale);
    backdrop_->setScaleY(ScreenSize::scale);
    backdrop_->setX(ScreenSize::displayOffset.x - ScreenSize::stageCentre.x);
    backdrop_->setY(ScreenSize::displayOffset.y - ScreenSize::stageCentre.y);
}

HelpScreens::~HelpScreens()
{
    // The layer is a member, so it must leave its parent before it is destroyed.
    if (layer_.parent())
        layer_.parent()->removeChild(layer_);
}

void HelpScreens::createDictionary()
{
    // A feature missing from this table has no card, and `showHelpForCurrentLevel` passes over it
    // to the next one.
    levelHelp_ = {
        { FeatureId::ShowPraco, { "HelpPraco", Id::helpPraco } },
        { FeatureId::NoStumps, { "HelpNoStumps", Id::helpNoStumps } },
        { FeatureId::GoldenBalls, { "HelpGoldenBalls", Id::helpGoldenBalls } },
        { FeatureId::Baseballs, { "HelpBaseball", Id::helpBaseball } },
        { FeatureId::EvilEye, { "HelpEvilEye", Id::helpEvilEye } },
        { FeatureId::GlowBalls, { "HelpGlow", Id::helpGlow } },
        { FeatureId::HiddenSpeedIndicators, { "HelpHiddenRandom", Id::helpHiddenRandom } },
        { FeatureId::GlareLighting, { "HelpGlare", Id::helpGlare } },
        { FeatureId::GolfBalls, { "HelpGolfBalls", Id::helpGolfBalls } },
        { FeatureId::InvisiBalls, { "HelpInvisiBalls", Id::helpInvisiBalls } },
        { FeatureId::BigStumps, { "HelpBigStumps", Id::helpBigStumps } },
    };
}

void HelpScreens::showHelpScreen(std::string_view card)
{
    if (layer_.parent())
        layer_.parent()->removeChild(layer_);
    // The old card leaves the layer before `card_` destroys it, so the layer never holds a dead
    // child.
    layer_.removeChildren();
    card_.reset();
    layer_.setVisible(true);
    layer_.addChild(*backdrop_);

    card_ = catalogue_.create(card);
    cardType_ = card;
    if (auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(card_.get())) {
        if (auto* level = dynamic_cast<platform::TextField*>(holder->getChildByName("level")))
            level->setText(std::to_string(gameState_.level));
        // The arrow is set from the left edge of the safe area, measured from the centre in
        // unscaled units. With a safe width of 1000 and a scale of 2, half the width is 250 units
        // and x becomes 50 - 250 = -200.
        if (card == "HelpIntro")
            if (auto* arrow = holder->getChildByName("arrow"))
                arrow->setX(50 - ScreenSize::safeDisplayWidth / (2 * ScreenSize::scale));
    }
    layer_.addChild(*card_);
    container_.addChild(layer_);

    shotControl_.showPlayText();
    shotControl_.playShot().add(this, &HelpScreens::dismiss);
    shotControl_.start();
    gameState_.pauseTimer();
}

void HelpScreens::showHelpForCurrentLevel()
{
    const Level* level = gameState_.currentLevel;
    if (!level)
        return;
    // The level's own feature order decides: the first one with a card wins and the rest get none.
    // The help store isn't asked here, so a card already recorded comes up again.
    for (const FeatureId kind : level->features) {
        const auto found = levelHelp_.find(kind);
        if (found != levelHelp_.end()) {
            overlayHelpId_ = found->second.id;
            showHelpScreen(found->second.type);
            return;
        }
    }
    // The thousands of the first delivery's number choose the pace card: 1999 gives 1 and the slow
    // card, 2000 gives 2 and the medium one, 3200 gives 3 and the fast one. The level needs at
    // least one delivery. No help id is set, so nothing is recorded for these cards.
    switch (level->deliveries.front() / 1000) {
    case 1:
        showHelpScreen("HelpSlow");
        break;
    case 3:
        showHelpScreen("HelpFast");
        break;
    default:
        showHelpScreen("HelpMedium");
        break;
    }
}

bool HelpScreens::showOnce(std::string_view card, std::string_view id)
{
    if (stores_.helpStore->retrieve(id))
        return false;
    // Kept until the dismissal, so a card removed by `cleanUp` is still due the next time it is
    // asked for.
    overlayHelpId_ = id;
    showHelpScreen(card);
    return true;
}

bool HelpScreens::showIntroHelp()
{
    return showOnce("HelpIntro", Id::helpIntro);
}
bool HelpScreens::showIntroHelp2()
{
    return showOnce("HelpIntro2", Id::helpIntro2);
}
bool HelpScreens::showHitHelp()
{
    return showOnce("HelpHitting", Id::helpHitting);
}
bool HelpScreens::showLifeLostHelp()
{
    return showOnce("HelpLifeLost", Id::helpLifeLost);
}
bool HelpScreens::showLifeGainedHelp()
{
    return showOnce("HelpLifeGained", Id::helpLifeGained);
}
bool HelpScreens::showSuperBallLifeHelp()
{
    return showOnce("HelpSuperBallLife", Id::helpSuperBallLife);
}
bool HelpScreens::showSuperBallSSSHelp()
{
    return showOnce("HelpSuperBallSSS", Id::helpSuperBallSSS);
}

void HelpScreens::showSuperSixtySecsHelp()
{
    showHelpScreen("HelpSuperSixtySecs");
}

void HelpScreens::hide()
{
    // Only the visibility changes: the card, its shot listener and the timer pause all stay in
    // place.
    layer_.setVisible(false);
}

void HelpScreens::show()
{
    layer_.setVisible(true);
}

void HelpScreens::takeCardDown()
{
    if (layer_.parent() == &container_)
        container_.removeChild(layer_);
    layer_.removeChildren();
    card_.reset();
    cardType_.clear();
    layer_.setVisible(true);
}

void HelpScreens::stopListening()
{
    shotControl_.playShot().remove(this, &HelpScreens::dismiss);
    shotControl_.hidePlayText();
}

void HelpScreens::dismiss(int)
{
    // Either shot dismisses the card, so the argument is ignored. The listener goes first, so that
    // a later press can't dismiss twice, and the stop matches the start made in `showHelpScreen`.
    gameState_.resumeTimer();
    stopListening();
    shotControl_.stop();
    takeCardDown();
    if (!overlayHelpId_.empty()) {
        stores_.helpStore->setShown(overlayHelpId_);
        overlayHelpId_.clear();
    }
    // Brings up sound that is still at volume 0 although the settings want it on; a volume above 0
    // is left as it is.
    if (soundManager_.volume() == 0 && stores_.settingsStore->soundOn()) {
        soundManager_.setVolume(1);
        soundManager_.fadeIn(1);
    }
    // Sent last, when the card and its id are already cleared, so a subscriber can show the next
    // card from its handler without this call taking it down.
    complete.dispatch();
}

void HelpScreens::cleanUp()
{
    gameState_.resumeTimer();
    stopListening();
    // With no card up there is no start to give back, and an extra stop would pull the shared
    // count below what the other users expect.
    if (layer_.parent() == &container_) {
        shotControl_.stop();
        takeCardDown();
    }
    // A card taken down unseen must not count as seen at the next dismissal.
    overlayHelpId_.clear();
}

} // namespace zorvath
