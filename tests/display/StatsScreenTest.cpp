/*
 * Checks the statistics screen by building it on a headless stage over prepared stores, tapping
 * its buttons by name and reading back texts, stored rows, analytics events and rendered pixels.
 * Tests on the shared fixture prepare a result with finishGame, which makes the model, and then
 * call show, which builds the screen from it; tests of the front form skip the first step and pass
 * no model. The rating table and two of the picture tests make a fixture for each case, since they
 * need fresh stores or other stage sizes. Pictures made ahead are compared with what the screen
 * draws itself.
 */
#include "display/StatsScreen.h"

#include "art/screens/StatsBackground.h"
#include "config/AppConfig.h"
#include "data/Id.h"
#include "engine/display/StillRenderedAhead.h"
#include "model/GameState.h"

#include "display/ScreenFixture.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using zorvath::AppConfig;
using zorvath::GameState;
using zorvath::Id;
using zorvath::ScreenSize;
using zorvath::StatsScreen;
using zorvath_display_test::ScreenFixture;
using zorvath_test_support::differingPixels;
using zorvath_test_support::largestChannelDifference;

namespace {

// ScreenFixture is a base and not a member, so its stage, stores and backend are built before the
// members below and destroyed after them. The model and the screen refer to those objects and must
// not outlive them.
class StatsScreenTest : public ::testing::Test, protected ScreenFixture {
protected:
    StatsScreenTest()
        : ScreenFixture(640, 360)
    {
        // A click that a screen handles and stops does not get this far, so the count tells a test
        // how many clicks passed through the screen unhandled.
        stage.addEventListener(platform::EventType::click, [this](platform::Event&) { ++clicksAtStage; });
    }

    // A game that ends with `runs` against the stored best, as the statistics state sees it.
    void finishGame(int runs, int storedBest, int gamesPlayedBefore)
    {
        // The best and the number of games are stored before the model is built, the score after
        // it and right before endGame. Keep this order: the score has to belong to the game that
        // is ending, and the best has to be the one that stood before it.
        storage.stores->statsStore->store(Id::statsHighScore, storedBest);
        storage.stores->statsStore->store(Id::statsGamesPlayed, gamesPlayedBefore);
        model = std::make_unique<GameState>(*storage.stores, fixedTick, storage.analytics);
        storage.stores->gameStatsStore->store(Id::gameScore, runs);
        model->endGame();
    }

    // Placed and added as its owners do.
    StatsScreen& show(const platform::MobileServices* kit = nullptr, bool withModel = true,
        const std::shared_ptr<engine::StillRenderedAhead>& background = nullptr)
    {
        // Without a model the screen takes its front form, with one the form that follows a game.
        // The assignment destroys the screen of an earlier call, so a reference returned by that
        // call is no longer valid after this one.
        screen = std::make_unique<StatsScreen>(
            fixedTick, *storage.stores, services(kit), withModel ? model.get() : nullptr, background);
        screen->setX(ScreenSize::stageCentre.x);
        screen->setY(ScreenSize::stageCentre.y);
        stage.addChild(*screen);
        return *screen;
    }

    [[nodiscard]] std::string score(const char* holder) const
    {
        // The best and the last score both have a text field named "score", so the holder is
        // looked up in the layout first and the field inside it second.
        const auto& scoreHolder = child<platform::DisplayObjectContainer>(screen->layout(), holder);
        return child<platform::TextField>(scoreHolder, "score").text();
    }
    [[nodiscard]] std::optional<std::string> stored(std::string_view id) const
    {
        // Gives the row as stored text, which is why the tests compare counts and flags with
        // strings such as "5" and "1".
        return storage.row("settings", std::string(id));
    }
    [[nodiscard]] int promptsSent() const
    {
        int count = 0;
        // The list holds the events of the whole test, other kinds included, so prompts are
        // counted by name and add up over several screens.
        for (const std::string& name : events())
            count += name == "Rating - screen displayed" ? 1 : 0;
        return count;
    }

    // Declared before the screen and so destroyed after it, because the screen is handed a plain
    // pointer to this object.
    std::unique_ptr<GameState> model;
    std::unique_ptr<StatsScreen> screen;
    int clicksAtStage { 0 };
};

} // namespace

TEST_F(StatsScreenTest, FrontScreenShowsTheStoredBestWithCommasAndALastScoreOfNothing)
{
    // No game ends here, so the best goes straight into the store, and it has to be there before
    // the screen is built.
    storage.stores->statsStore->store(Id::statsHighScore, 12345);
    show(nullptr, false);
    EXPECT_EQ(score("best"), "12,345");
    EXPECT_EQ(score("last"), "0");
    EXPECT_EQ(screen->numChildren(), 2);
    EXPECT_EQ(screen->getChildIndex(screen->layout()), 1) << "the layout lies above the background";
    EXPECT_EQ(screen->layout().scaleX(), ScreenSize::scale);
}

TEST_F(StatsScreenTest, StatisticsScreenShowsTheFinishedGamesRunsWithCommas)
{
    // 999 and 1000 lie on either side of the first comma, and 1234567 needs two. The best of
    // 2000000 is above each of these scores, so ending the game cannot change it.
    const std::pair<int, const char*> cases[]
        = { { 0, "0" }, { 999, "999" }, { 1000, "1,000" }, { 1234567, "1,234,567" } };
    for (const auto& [runs, shown] : cases) {
        finishGame(runs, 2000000, 3);
        show();
        EXPECT_EQ(score("last"), shown) << runs;
        EXPECT_EQ(score("best"), "2,000,000") << runs;
    }
}

TEST_F(StatsScreenTest, BackgroundTakesNoPointerInput)
{
    show(nullptr, false);
    const auto* background = screen->getChildAt(0);
    EXPECT_FALSE(background->mouseEnabled());
    // The flag alone does not show that hit testing respects it, so a point near the corner is
    // tried too. The addresses are compared, as the question is which object was found and not
    // what it looks like.
    EXPECT_NE(&stage.hitTarget(3, 3), background);
}

TEST_F(StatsScreenTest, PlayIsSentOnceAndDisablesSettings)
{
    StatsScreen& statsScreen = show(nullptr, false);
    int plays = 0;
    auto playing = statsScreen.playGame.connect([&] { ++plays; });
    backend.tap(child(statsScreen.layout(), "playbtn"));
    // Follows the first tap directly, while the screen is already leaving. It must neither send
    // playGame again nor add a second event.
    backend.tap(child(statsScreen.layout(), "playbtn"));
    backend.tap(child(statsScreen.layout(), "settingsbtn"));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(events(), std::vector<std::string> { "Main - Play" });
    EXPECT_EQ(statsScreen.settingsScreen(), nullptr) << "a press of Settings during the fade opens nothing";
    EXPECT_EQ(clicksAtStage, 2) << "the first click of Play stopped at the screen, the later presses were not handled";
}

TEST_F(StatsScreenTest, SettingsOpensOverTheBackgroundAndBackReturnsToTheLayout)
{
    StatsScreen& statsScreen = show(nullptr, false);
    backend.tap(child(statsScreen.layout(), "settingsbtn"));
    ASSERT_NE(statsScreen.settingsScreen(), nullptr);
    EXPECT_FALSE(statsScreen.layout().visible());
    EXPECT_TRUE(statsScreen.getChildAt(0)->visible());
    // The last child is drawn on top, so this places the settings above the background, which
    // stays visible, and above the hidden layout.
    EXPECT_EQ(statsScreen.getChildAt(statsScreen.numChildren() - 1), statsScreen.settingsScreen());

    backend.tap(child(*statsScreen.settingsScreen(), "soundbtn"));
    backend.tap(child(*statsScreen.settingsScreen(), "backbtn"));
    EXPECT_EQ(statsScreen.settingsScreen(), nullptr);
    EXPECT_TRUE(statsScreen.layout().visible());
    // Back to background and layout: the settings screen has been taken out of the children and
    // not merely hidden.
    EXPECT_EQ(statsScreen.numChildren(), 2);
    EXPECT_EQ(stored(Id::settingsVolume), "0");
    EXPECT_EQ(clicksAtStage, 0);

    backend.tap(child(statsScreen.layout(), "settingsbtn"));
    EXPECT_NE(statsScreen.settingsScreen(), nullptr) << "it opens again";
}

TEST_F(StatsScreenTest, RatingConditionsInTheirOrder)
{
    enum class Kit { none, reachable, unreachable };
    // One situation before the prompt is asked for. Each row that keeps the prompt down breaks the
    // condition it names and leaves the others at passing values, so a failure points to a single
    // condition.
    struct Row {
        const char* what;
        Kit kit;
        const char* ratingDone;
        const char* ratingRequests;
        int gamesPlayedBefore;
        int runs;
        int storedBest;
        bool withModel;
        const char* requestsAfter; // none: the prompt stays down
    };
    // The limits are tried from both sides: 4 earlier requests still prompt and 5 do not, 200 runs
    // do and 199 do not, and 250 against a best of 250 is not a new best. The very first game gets
    // 500 runs so that nothing but the missing earlier game holds the prompt back. A count of "4x"
    // is read as 0 and not as 4, so the next one stored is 1.
    const Row rows[] = {
        { "every condition met", Kit::reachable, "0", "0", 1, 200, 150, true, "1" },
        { "no kit counts as reachable", Kit::none, "0", "0", 1, 200, 150, true, "1" },
        { "the fifth request is shown", Kit::reachable, "0", "4", 1, 200, 150, true, "5" },
        { "a damaged count counts as none", Kit::reachable, "0", "4x", 1, 200, 150, true, "1" },
        { "network not reachable", Kit::unreachable, "0", "0", 1, 200, 150, true, nullptr },
        { "already rated", Kit::reachable, "1", "0", 1, 200, 150, true, nullptr },
        { "five requests made", Kit::reachable, "0", "5", 1, 200, 150, true, nullptr },
        { "the very first game", Kit::reachable, "0", "0", 0, 500, 150, true, nullptr },
        { "below 200 runs", Kit::reachable, "0", "0", 1, 199, 150, true, nullptr },
        { "equal to the stored best", Kit::reachable, "0", "0", 1, 250, 250, true, nullptr },
        { "front screen", Kit::reachable, "0", "0", 1, 200, 150, false, nullptr },
    };
    // Both outlive the loop, since the screens are given only a pointer to one of them.
    const platform::MobileServices reachable([] { return true; });
    const platform::MobileServices unreachable([] { return false; });
    for (const Row& row : rows) {
        // A small stage keeps the conversion of the background quick.
        ScreenFixture fixture(480, 270);
        // Everything the conditions depend on is stored before the screen exists, and the fixture
        // is new for each row, so no count or flag carries over from the row before.
        fixture.settings().store(Id::settingsRatingDone, row.ratingDone);
        fixture.settings().store(Id::settingsRatingRequests, row.ratingRequests);
        auto& stores = *fixture.storage.stores;
        stores.statsStore->store(Id::statsHighScore, row.storedBest);
        stores.statsStore->store(Id::statsGamesPlayed, row.gamesPlayedBefore);
        GameState game(stores, fixture.fixedTick, fixture.storage.analytics);
        stores.gameStatsStore->store(Id::gameScore, row.runs);
        game.endGame();
        const platform::MobileServices* kit
            = row.kit == Kit::none ? nullptr : (row.kit == Kit::reachable ? &reachable : &unreachable);
        StatsScreen statsScreen(fixture.fixedTick, stores, fixture.services(kit), row.withModel ? &game : nullptr);
        fixture.stage.addChild(statsScreen);
        // Taken after the game has ended and the screen is built, so that only what the next call
        // sends and writes is counted. The write count is static and runs on across the fixtures,
        // which makes the difference the only usable value.
        const auto eventsBefore = fixture.events().size();
        const int writesBefore = zorvath_storage_test::StorageFixture::writes();

        statsScreen.showRatingIfAppropriate();

        const auto newEvents = fixture.events().size() - eventsBefore;
        if (row.requestsAfter != nullptr) {
            EXPECT_NE(statsScreen.ratingScreen(), nullptr) << row.what;
            EXPECT_EQ(fixture.storage.row("settings", std::string(Id::settingsRatingRequests)), row.requestsAfter)
                << row.what;
            // Has to hold before back() is called, which needs a list that is not empty. A failure
            // here ends the whole table and not just this row.
            ASSERT_EQ(newEvents, 1u) << row.what;
            EXPECT_EQ(fixture.events().back(), "Rating - screen displayed") << row.what;
            EXPECT_EQ(statsScreen.getChildAt(statsScreen.numChildren() - 1), statsScreen.ratingScreen()) << row.what;
            EXPECT_EQ(statsScreen.ratingScreen()->scaleX(), ScreenSize::scale) << row.what;
        } else {
            EXPECT_EQ(statsScreen.ratingScreen(), nullptr) << row.what;
            EXPECT_EQ(zorvath_storage_test::StorageFixture::writes(), writesBefore) << row.what << ": nothing stored";
            EXPECT_EQ(newEvents, 0u) << row.what;
        }
    }
}

TEST_F(StatsScreenTest, PromptComesFiveTimesOverTheInstallationWhenCancelled)
{
    int shown = 0;
    // Seven games, each of which qualifies: game 2 brings 302 runs against a best of 300 with one
    // game before it, game 8 brings 308 with seven. Games 2 to 6 prompt, and 7 and 8 find five
    // requests already stored.
    for (int game = 2; game <= 8; ++game) {
        finishGame(300 + game, 300, game - 1);
        StatsScreen& statsScreen = show();
        statsScreen.showRatingIfAppropriate();
        if (statsScreen.ratingScreen() == nullptr)
            continue;
        ++shown;
        // Cancelling closes the prompt but leaves the done flag at 0, so the count of requests is
        // what finally stops it.
        backend.tap(child(*statsScreen.ratingScreen(), "cancel"));
        EXPECT_EQ(statsScreen.ratingScreen(), nullptr);
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(promptsSent(), 5);
    EXPECT_EQ(stored(Id::settingsRatingRequests), "5");
    EXPECT_EQ(stored(Id::settingsRatingDone), "0");
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_EQ(clicksAtStage, 0);
}

TEST_F(StatsScreenTest, RatingStoresDoneBeforeTheStorePageAndNeverAsksAgain)
{
    finishGame(400, 150, 4);
    StatsScreen& statsScreen = show();
    int plays = 0;
    auto playing = statsScreen.playGame.connect([&] { ++plays; });
    statsScreen.showRatingIfAppropriate();
    ASSERT_NE(statsScreen.ratingScreen(), nullptr);

    // Filled in by the hook at the moment the page is opened. Reading the flag after the tap could
    // not tell whether it was stored before or after the opening.
    std::optional<std::string> doneWhenOpened;
    onOpen = [&] { doneWhenOpened = stored(Id::settingsRatingDone); };

    backend.tap(child(*screen->ratingScreen(), "rateit"));
    EXPECT_EQ(openedUrls, std::vector<std::string> { AppConfig::rateUrl });
    // A search with rfind from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(AppConfig::rateUrl.rfind("market://details?id=", 0), 0u);
    EXPECT_EQ(doneWhenOpened, "1");
    EXPECT_EQ(screen->ratingScreen(), nullptr);
    EXPECT_EQ(clicksAtStage, 0);
    EXPECT_EQ(plays, 0);

    // This game would qualify again: 900 runs beat 400, games came before it and only one of five
    // requests is used. The done flag alone keeps the prompt down, and the count stays at 1.
    finishGame(900, 400, 5);
    show().showRatingIfAppropriate();
    EXPECT_EQ(screen->ratingScreen(), nullptr);
    EXPECT_EQ(stored(Id::settingsRatingRequests), "1");
}

TEST_F(StatsScreenTest, PromptButtonsLightWhilePressedAndStopEveryClick)
{
    finishGame(400, 150, 4);
    StatsScreen& statsScreen = show();
    statsScreen.showRatingIfAppropriate();
    ASSERT_NE(statsScreen.ratingScreen(), nullptr);
    auto& prompt = *statsScreen.ratingScreen();
    EXPECT_EQ(frameOf(prompt, "cancel"), "off");
    EXPECT_EQ(frameOf(prompt, "rateit"), "off");

    // Press, move and release are sent one by one here, because a whole tap would not let the test
    // look at the button while it is held.
    const auto [rateX, rateY] = platform::HeadlessBackend::centreOf(child(prompt, "rateit"));
    backend.pointerDown(rateX, rateY);
    EXPECT_EQ(frameOf(prompt, "rateit"), "on");
    backend.pointerMove(rateX, rateY + 2);
    EXPECT_EQ(frameOf(prompt, "rateit"), "on") << "still over the button";
    backend.pointerMove(3, 3);
    EXPECT_EQ(frameOf(prompt, "rateit"), "off") << "the pointer left the button";
    // Released away from the button where the press began, so it does not count as a click on it
    // and no page is opened.
    backend.pointerUp(3, 3);
    EXPECT_EQ(frameOf(prompt, "rateit"), "off");
    EXPECT_TRUE(openedUrls.empty());

    const auto [cancelX, cancelY] = platform::HeadlessBackend::centreOf(child(prompt, "cancel"));
    backend.pointerDown(cancelX, cancelY);
    EXPECT_EQ(frameOf(prompt, "cancel"), "on");
    backend.pointerUp(cancelX, cancelY);
    EXPECT_EQ(frameOf(prompt, "cancel"), "off");

    EXPECT_EQ(statsScreen.ratingScreen(), nullptr);
    EXPECT_EQ(clicksAtStage, 0) << "clicks on the prompt, its backdrop included, stop there";
    EXPECT_EQ(stored(Id::settingsRatingDone), "0");
}

TEST(StatsScreenPicture, BackgroundImageCoversTheWholeStageAtEveryShape)
{
    const std::pair<int, int> shapes[] = { { 640, 480 }, { 1170, 540 } };
    for (const auto& [width, height] : shapes) {
        ScreenFixture fixture(width, height);
        // A magenta stage shows through wherever the image does not reach. The rendered pixel
        // carries full alpha in its top byte, hence 0xFFFF00FF in the comparison below.
        fixture.stage.setColor(0xFF00FF);
        StatsScreen statsScreen(fixture.fixedTick, *fixture.storage.stores, fixture.services());
        statsScreen.setX(ScreenSize::stageCentre.x);
        statsScreen.setY(ScreenSize::stageCentre.y);
        fixture.stage.addChild(statsScreen);
        const auto& picture = fixture.backend.render();
        // The corners are the points farthest from the centre on which the screen is placed, so an
        // image too small in either direction uncovers them first.
        for (const auto& [x, y] :
            { std::pair { 0, 0 }, { width - 1, 0 }, { 0, height - 1 }, { width - 1, height - 1 } })
            EXPECT_NE(picture.getPixel32(x, y), 0xFFFF00FFu) << width << "x" << height << " at " << x << "," << y;
    }
}

TEST_F(StatsScreenTest, ABackgroundRenderedAheadShowsThePictureTheScreenRendersItself)
{
    show(nullptr, false);
    const platform::BitmapData& own = backend.render();
    // The backend returns its picture by reference, so the pixels are copied out before the second
    // render. They are kept row by row: in a picture 640 wide, the pixel at x 5, y 2 has index 2 *
    // 640 + 5 = 1285.
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x)
            expected.push_back(own.getPixel32(x, y));
    }
    // The first screen leaves the stage, so that nothing in the second picture can come from it.
    stage.removeChild(*screen);

    const std::shared_ptr<engine::StillRenderedAhead> ahead = StatsScreen::renderBackgroundAhead();
    show(nullptr, false, ahead);
    const platform::BitmapData& shown = backend.render();
    std::size_t differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.getPixel32(x, y) != expected[static_cast<std::size_t>(y * shown.width() + x)] ? 1 : 0;
    }
    // No tolerance here, unlike the layout test below: the background must match in every pixel.
    EXPECT_EQ(differing, 0u);
}

// A copy of the stage's picture as rendered now.
std::unique_ptr<platform::BitmapData> copyOf(const platform::BitmapData& image)
{
    // The renderer's picture is handed out by reference, so one that is compared after a later
    // render needs pixels of its own.
    auto copy = std::make_unique<platform::BitmapData>(image.width(), image.height());
    copy->copyPixels(image, 0, 0, image.width(), image.height(), 0, 0);
    return copy;
}

TEST(StatsScreenPicture, ALayoutRenderedAheadShowsWhatTheScreenDrawsAndTakesItsClicks)
{
    // The stage's centre on whole pixels and between them, the layout over all of the stage and
    // over a part of it; the front and the statistics form.
    const struct {
        int width;
        int height;
        bool withModel;
    } cases[] = { { 640, 360, false }, { 641, 481, true }, { 1920, 1080, false }, { 1171, 541, true } };
    for (const auto& shape : cases) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        ScreenFixture fixture(shape.width, shape.height);
        fixture.storage.stores->statsStore->store(Id::statsHighScore, 2000000);
        // The front form shows a last score of 0, and the picture made ahead must be made for the
        // same number to be accepted.
        const int last = shape.withModel ? 1234567 : 0;
        fixture.storage.stores->gameStatsStore->store(Id::gameScore, last);
        GameState model(*fixture.storage.stores, fixture.fixedTick, fixture.storage.analytics);
        const std::shared_ptr<engine::StillRenderedAhead> background = StatsScreen::renderBackgroundAhead();
        // A null layout makes the screen draw the layout itself. The caller owns the screen
        // returned, so dropping the pointer ends it.
        auto showScreen = [&](zorvath::StatsLayoutAhead* layout) {
            auto screen = std::make_unique<StatsScreen>(fixture.fixedTick, *fixture.storage.stores, fixture.services(),
                shape.withModel ? &model : nullptr, background, layout);
            screen->setX(ScreenSize::stageCentre.x);
            screen->setY(ScreenSize::stageCentre.y);
            fixture.stage.addChild(*screen);
            return screen;
        };
        // This screen supplies the reference pictures: the layout, the settings, and the settings
        // with the sound off.
        std::unique_ptr<StatsScreen> drawn = showScreen(nullptr);
        ASSERT_FALSE(drawn->layoutFromPicture());
        const std::unique_ptr<platform::BitmapData> expected = copyOf(fixture.backend.render());
        fixture.backend.tap(ScreenFixture::child(drawn->layout(), "settingsbtn"));
        ASSERT_FALSE(drawn->settingsFromPicture());
        const std::unique_ptr<platform::BitmapData> settings = copyOf(fixture.backend.render());
        fixture.backend.tap(ScreenFixture::child(*drawn->settingsScreen(), "soundbtn"));
        const std::unique_ptr<platform::BitmapData> soundOff = copyOf(fixture.backend.render());
        // Puts the sound back on, so that the next screen starts from the same stored setting as
        // this one did.
        fixture.backend.tap(ScreenFixture::child(*drawn->settingsScreen(), "soundbtn"));
        drawn.reset();

        // The score differs by one, as in 1234568 for 1234567, which is enough for the screen to
        // refuse the picture and draw itself. The screen is a temporary and is gone after this
        // line.
        zorvath::StatsLayoutAhead otherScores(2000000, last + 1, background);
        EXPECT_FALSE(showScreen(&otherScores)->layoutFromPicture()) << "a picture of other scores is not shown";

        // Declared before the screen that is given a pointer to it, and therefore destroyed after
        // it.
        zorvath::StatsLayoutAhead ahead(2000000, last, background);
        std::unique_ptr<StatsScreen> shown = showScreen(&ahead);
        ASSERT_TRUE(shown->layoutFromPicture());
        const std::unique_ptr<platform::BitmapData> picture = copyOf(fixture.backend.render());
        // Drawn from other pixels of its own image, a gradient's step may round the other way.
        EXPECT_LE(largestChannelDifference(*picture, *expected), 1);
        // One pixel in a thousand may differ, rounded down: 230 of them at 640x360, 633 at
        // 1171x541.
        EXPECT_LE(differingPixels(*picture, *expected), shape.width * shape.height / 1000);

        // The settings from their picture, rendered from the next frame on, the sound button drawn
        // over it as it changes; twice.
        EXPECT_FALSE(shown->settingsFromPicture());
        fixture.backend.pumpFrame();
        ASSERT_TRUE(shown->settingsFromPicture());
        for (int opening = 0; opening < 2; ++opening) {
            fixture.backend.tap(ScreenFixture::child(shown->layout(), "settingsbtn"));
            ASSERT_NE(shown->settingsScreen(), nullptr);
            EXPECT_LE(largestChannelDifference(fixture.backend.render(), *settings), 1);
            EXPECT_LE(differingPixels(fixture.backend.render(), *settings), shape.width * shape.height / 1000);
            fixture.backend.tap(ScreenFixture::child(*shown->settingsScreen(), "soundbtn"));
            EXPECT_LE(largestChannelDifference(fixture.backend.render(), *soundOff), 1);
            EXPECT_LE(differingPixels(fixture.backend.render(), *soundOff), shape.width * shape.height / 1000);
            // Turns the sound on again, since the second opening is compared with the same picture
            // as the first.
            fixture.backend.tap(ScreenFixture::child(*shown->settingsScreen(), "soundbtn"));
            fixture.backend.tap(ScreenFixture::child(*shown->settingsScreen(), "backbtn"));
            // Compared with this screen's own earlier picture, so no rounding is allowed for.
            EXPECT_EQ(differingPixels(fixture.backend.render(), *picture), 0) << "back from the settings";
        }

        int plays = 0;
        auto playing = shown->playGame.connect([&] { ++plays; });
        fixture.backend.tap(ScreenFixture::child(shown->layout(), "playbtn"));
        EXPECT_EQ(plays, 1) << "the layout drawn from its picture takes the clicks";
    }
}
