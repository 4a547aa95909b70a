/*
 * Builds the menu screen from a background image and a layout with two scores, and puts the
 * settings screen and the rating prompt over it. Where a picture was rendered ahead for the very
 * scores in the stores, the screen shows that picture and keeps the live layout transparent above
 * it for the clicks; otherwise it draws the layout itself. One frame later the pictured screen
 * starts rendering its settings in the same way. Opening and closing the settings both end in
 * showPictures, which works out from the current state what is visible.
 */
#include "display/StatsScreen.h"

#include "config/ScreenSize.h"
#include "data/Analytics.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/ScreenChildren.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"
#include "engine/display/StillRenderedAhead.h"
#include "engine/format/WithCommas.h"
#include "model/GameState.h"
#include "platform/BitmapData.h"
#include "platform/MobileServices.h"
#include "platform/TextField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace zorvath {

namespace {

// The prompt is refused once this many requests are stored, so a stored 4 still lets a fifth one
// through.
constexpr int MAX_RATING_REQUESTS = 5;
constexpr int MIN_GAMES_PLAYED = 2;
constexpr int MIN_RATING_SCORE = 200;
constexpr const char* RATING_DONE = "1";
constexpr std::string_view SOUND_BUTTON = "soundbtn";

// Negative scores are raised to 0 before the cast, since -1 as an unsigned 32-bit value would read
// 4,294,967,295.
void showScore(const platform::DisplayObjectContainer& layout, std::string_view holder, int score)
{
    const auto& scoreHolder = namedChild<platform::DisplayObjectContainer>(layout, holder);
    namedChild<platform::TextField>(scoreHolder, "score")
        .setText(engine::withCommas(static_cast<std::uint32_t>(std::max(score, 0))));
}

// A stored count that is no decimal number counts as none, so the prompt cannot come back for
// ever on a damaged value.
int storedCount(const std::optional<std::string>& text)
{
    int value = 0;
    if (!text)
        return 0;
    // The whole text must be consumed: "12" gives 12, while "12x" stops before its end and gives
    // 0. Empty, overflowing and negative texts give 0 too.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < 0)
        return 0;
    return value;
}

// The part of the background the stage shows, in the art's own space: the art is far larger than
// the stage, to fill every shape of screen.
platform::Rect backgroundArea()
{
    // The art's origin lies on the stage centre, so the area starts at minus the centre, and
    // dividing by the scale turns stage pixels into art units. With a centre at x 400, a width of
    // 800 and a scale of 2, the area runs from -200 to 200.
    return platform::Rect { -ScreenSize::stageCentre.x / ScreenSize::scale,
        -ScreenSize::stageCentre.y / ScreenSize::scale, ScreenSize::stageWidth / ScreenSize::scale,
        ScreenSize::stageHeight / ScreenSize::scale };
}

// Each text field under `art` drawn alone into an image of its own size on screen.
void drawTexts(const platform::DisplayObject& art)
{
    if (const auto* field = dynamic_cast<const platform::TextField*>(&art)) {
        const platform::Matrix toScreen = field->concatenatedMatrix();
        const platform::Rect area = toScreen.mapRect(field->getBounds());
        // The edges are widened to whole pixels with one to spare: from 10.4 to 20.2 the left is
        // 10 and the width 21 - 10 + 1 = 12.
        const double left = std::floor(area.x);
        const double top = std::floor(area.y);
        const double width = std::ceil(area.right()) - left + 1;
        const double height = std::ceil(area.bottom()) - top + 1;
        // The limits are checked while the sizes are still doubles, before the casts to int. The
        // negated form also turns away NaN sizes.
        if (!(width >= 1 && height >= 1 && width * height <= 4096.0 * 4096.0))
            return;
        platform::BitmapData image(static_cast<int>(width), static_cast<int>(height));
        // The field is moved so that its top left corner on screen lands on the image's origin.
        // The image is dropped afterwards; it is the drawing that readies the font.
        image.draw(*field, platform::Matrix::translation(-left, -top).concat(toScreen), platform::RenderQuality::high);
        return;
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&art)) {
        for (int i = 0; i < container->numChildren(); ++i)
            drawTexts(*container->getChildAt(i));
    }
}

} // namespace

void StatsScreen::readyFonts()
{
    art::StatsScreenLayout layout;
    layout.setScaleX(ScreenSize::scale);
    layout.setScaleY(ScreenSize::scale);
    // Measuring poses the whole layout.
    (void)layout.getBounds();
    drawTexts(layout);
}

std::unique_ptr<engine::StillRenderedAhead> StatsScreen::renderBackgroundAhead()
{
    return std::make_unique<engine::StillRenderedAhead>(
        std::make_unique<art::StatsBackground>(), ScreenSize::scale, ScreenSize::scale, backgroundArea());
}

// Makes two layouts. The one that carries the scores goes into the picture, the other has none set
// and waits in takeLayout for the screen, which fills in the scores itself.
StatsLayoutAhead::StatsLayoutAhead(int best, int last, std::shared_ptr<engine::StillRenderedAhead> background)
    : best_(best)
    , last_(last)
    , background_(std::move(background))
{
    auto layout = std::make_unique<art::StatsScreenLayout>();
    showScore(*layout, "best", best);
    showScore(*layout, "last", last);
    // The screen's own layout, made here too: only the picture's goes to the rendering thread.
    liveLayout_ = std::make_unique<art::StatsScreenLayout>();
    // This passes the member, because the parameter of nearly the same name has already been moved
    // from.
    picture_ = std::make_unique<engine::StillRenderedAhead>(
        std::move(layout), ScreenSize::scale, ScreenSize::scale, backgroundArea(), background_);
}

StatsLayoutAhead::~StatsLayoutAhead() = default;

std::unique_ptr<art::StatsScreenLayout> StatsLayoutAhead::takeLayout()
{
    // Moving the layout out leaves the member null, so a second call makes a new one.
    return liveLayout_ ? std::move(liveLayout_) : std::make_unique<art::StatsScreenLayout>();
}

const engine::BitmapFrame& StatsLayoutAhead::image()
{
    return picture_->image();
}

StatsScreen::StatsScreen(platform::Signal<double>& fixedTick, StoreManager& storeManager, ScreenServices services,
    const GameState* gameModel, const std::shared_ptr<engine::StillRenderedAhead>& background, StatsLayoutAhead* layout)
    : fixedTick_(fixedTick)
    , storeManager_(storeManager)
    , settingsStore_(*storeManager.settingsStore)
    , statsStore_(*storeManager.statsStore)
    , gameStatsStore_(*storeManager.gameStatsStore)
    , services_(std::move(services))
    , gameModel_(gameModel)
{
    // With an image rendered ahead, the art is not built here at all; without one, this
    // constructor renders it before going on.
    if (background != nullptr) {
        background_.show(background->image());
    } else {
        const art::StatsBackground art;
        engine::FramePacking packing;
        background_.show(
            engine::renderPackedStill(art, ScreenSize::scale, ScreenSize::scale, backgroundArea(), packing));
    }
    background_.setMouseEnabled(false);
    addChild(background_);

    const int best = statsStore_.retrieve(Id::statsHighScore);
    const int last = gameStatsStore_.retrieve(Id::gameScore);
    // The picture has its scores drawn in, so it serves only while both still equal the stored
    // ones; otherwise the screen would show outdated numbers.
    const bool fromPicture = layout != nullptr && layout->shows(best, last);
    layout_ = fromPicture ? layout->takeLayout() : std::make_unique<art::StatsScreenLayout>();
    layout_->setScaleX(ScreenSize::scale);
    layout_->setScaleY(ScreenSize::scale);
    namedChild<platform::DisplayObject>(*layout_, "settingsbtn")
        .addEventListener(platform::EventType::click, this, &StatsScreen::onSettings);
    namedChild<platform::DisplayObject>(*layout_, "playbtn")
        .addEventListener(platform::EventType::click, this, &StatsScreen::onPlay);
    // Needed for a taken layout as well, since that one was made without scores.
    showScore(*layout_, "best", best);
    showScore(*layout_, "last", last);
    if (fromPicture) {
        layoutPicture_.show(layout->image());
        layoutPicture_.setMouseEnabled(false);
        addChild(layoutPicture_);
        layout_->setAlpha(0);
        // The settings' picture from the next frame on: this one only shows pictures.
        settingsBackground_ = layout->background();
        // The handler takes itself off on its first call, so the settings are rendered ahead once
        // per screen.
        enterFrame().add(this, &StatsScreen::renderSettingsAhead);
    }
    addChild(*layout_);
    showPictures();
}

StatsScreen::~StatsScreen() = default;

// A closed prompt still exists, so the parent tells whether it is up, not the pointer alone.
RatingScreen* StatsScreen::ratingScreen() const
{
    return ratingScreen_ && ratingScreen_->parent() == this ? ratingScreen_.get() : nullptr;
}

// Both buttons lose their listeners before the signal goes out, so further clicks cannot start
// another game or open the settings.
void StatsScreen::onPlay(platform::Event& event)
{
    event.stopPropagation();
    stopListeningToButtons();
    services_.analytics.mainPlay();
    playGame.dispatch();
}

void StatsScreen::stopListeningToButtons()
{
    namedChild<platform::DisplayObject>(*layout_, "playbtn")
        .removeEventListener(platform::EventType::click, this, &StatsScreen::onPlay);
    namedChild<platform::DisplayObject>(*layout_, "settingsbtn")
        .removeEventListener(platform::EventType::click, this, &StatsScreen::onSettings);
}

void StatsScreen::onSettings(platform::Event& event)
{
    event.stopPropagation();
    // A click while the settings are open must not replace the screen on display.
    if (settingsScreen_)
        return;
    settingsScreen_ = std::make_unique<SettingsScreen>(fixedTick_, storeManager_, services_);
    settingsScreen_->close.add(this, &StatsScreen::closeSettings);
    if (settingsFromPicture()) {
        // The image is fetched on the first opening only. Closing merely hides the sprite, which
        // stays a child and is reused.
        if (settingsPicture_.parent() != this) {
            settingsPicture_.show(settingsAhead_->image());
            settingsPicture_.setMouseEnabled(false);
        }
        addChild(settingsPicture_);
        // Only the sound button is drawn; the rest stays, fully transparent, for the clicks.
        for (int i = 0; i < settingsScreen_->numChildren(); ++i) {
            platform::DisplayObject& child = *settingsScreen_->getChildAt(i);
            if (child.name() != SOUND_BUTTON)
                child.setAlpha(0);
        }
    }
    // Added after the picture so that the live screen lies above it, with the sound button drawn
    // on top.
    addChild(*settingsScreen_);
    showPictures();
}

void StatsScreen::renderSettingsAhead()
{
    enterFrame().remove(this, &StatsScreen::renderSettingsAhead);
    // All but the sound button, whose look the player changes.
    auto settings = std::make_unique<SettingsScreen>(fixedTick_, storeManager_, services_);
    namedChild<platform::DisplayObject>(*settings, SOUND_BUTTON).setVisible(false);
    // The background handle is given up here, leaving the member empty, which fits a method that
    // runs once.
    settingsAhead_ = std::make_unique<engine::StillRenderedAhead>(
        std::move(settings), ScreenSize::scale, ScreenSize::scale, backgroundArea(), std::move(settingsBackground_));
}

void StatsScreen::showPictures()
{
    // The state is read from the pointer, so callers must create or reset the settings screen
    // before calling this.
    const bool settingsOpen = settingsScreen_ != nullptr;
    layout_->setVisible(!settingsOpen);
    layoutPicture_.setVisible(!settingsOpen);
    settingsPicture_.setVisible(settingsOpen);
    // Each picture holds the background.
    background_.setVisible(settingsOpen ? !settingsFromPicture() : !layoutFromPicture());
}

void StatsScreen::closeSettings()
{
    settingsScreen_->close.remove(this, &StatsScreen::closeSettings);
    removeChild(*settingsScreen_);
    // Resetting lets the next click on Settings build a new screen, and must come before
    // showPictures so that the menu shows again.
    settingsScreen_.reset();
    showPictures();
}

void StatsScreen::showRatingIfAppropriate()
{
    if (ratingIsAppropriate())
        showRating();
}

// Checks run in order and the first that fails ends the search, so the later stores are not read.
bool StatsScreen::ratingIsAppropriate() const
{
    const platform::MobileServices* kit = services_.mobileServices;
    // Only a supported kit that reports no network rules the prompt out; without a kit, or with an
    // unsupported one, the other checks decide.
    if (kit != nullptr && kit->isSupported() && !kit->isNetworkReachable())
        return false;
    if (settingsStore_.retrieve(Id::settingsRatingDone) == RATING_DONE)
        return false;
    if (storedCount(settingsStore_.retrieve(Id::settingsRatingRequests)) >= MAX_RATING_REQUESTS)
        return false;
    if (statsStore_.retrieve(Id::statsGamesPlayed) < MIN_GAMES_PLAYED)
        return false;
    if (gameStatsStore_.retrieve(Id::gameScore) < MIN_RATING_SCORE)
        return false;
    if (gameModel_ == nullptr)
        return false;
    // The finished game must have an entry for the score and that entry must be true; a missing
    // entry counts as no personal best.
    const auto best = gameModel_->personalBests.find(Id::gameScore);
    return best != gameModel_->personalBests.end() && best->second;
}

void StatsScreen::showRating()
{
    // The request is counted before the prompt goes up, so one that is dismissed uses up a try as
    // well: a stored "2" becomes "3".
    const int requests = storedCount(settingsStore_.retrieve(Id::settingsRatingRequests)) + 1;
    settingsStore_.store(Id::settingsRatingRequests, std::to_string(requests));
    services_.analytics.ratingScreenDisplayed();
    ratingScreen_ = std::make_unique<RatingScreen>(services_.openUrl);
    ratingScreen_->setScaleX(ScreenSize::scale);
    ratingScreen_->setScaleY(ScreenSize::scale);
    ratingScreen_->cancelClicked.add(this, &StatsScreen::closeRating);
    ratingScreen_->ratingClicked.add(this, &StatsScreen::onRatingClicked);
    addChild(*ratingScreen_);
}

// The stored mark makes ratingIsAppropriate refuse from now on, however few requests were counted.
void StatsScreen::onRatingClicked()
{
    settingsStore_.store(Id::settingsRatingDone, RATING_DONE);
    closeRating();
}

// The prompt is kept, off the display, until the screen goes: it may still be finishing the
// click that closed it.
void StatsScreen::closeRating()
{
    // The parent check makes a repeated close harmless.
    if (ratingScreen_ && ratingScreen_->parent() == this)
        removeChild(*ratingScreen_);
}

} // namespace zorvath
