/*
 * Taps the buttons of a settings screen and checks what reaches the settings store, the recorded
 * events, the close signal and the list of opened URLs. The fixture tests get their screen from
 * open(), which puts it in a holder at the stage centre, so a stored setting has to be written
 * before that call. The version label is tested apart from them, because its place is checked on
 * three stage shapes and each needs a fixture of its own size.
 */
#include "display/SettingsScreen.h"

#include "config/AppConfig.h"
#include "data/Id.h"

#include "display/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

using zorvath::AppConfig;
using zorvath::Id;
using zorvath::ScreenSize;
using zorvath::SettingsScreen;
using zorvath_display_test::ScreenFixture;

namespace {

class SettingsScreenTest : public ::testing::Test, protected ScreenFixture {
protected:
    // Built as the statistics screen holds it: at the stage centre.
    SettingsScreen& open()
    {
        screen = std::make_unique<SettingsScreen>(fixedTick, *storage.stores, services());
        holder.setX(ScreenSize::stageCentre.x);
        holder.setY(ScreenSize::stageCentre.y);
        holder.addChild(*screen);
        stage.addChild(holder);
        return *screen;
    }

    // Counts only the calls with the sound event's name, since seen++ is reached only when the
    // name matches. For index 1 the first match gives 0 != 1 and is skipped, and the second is
    // taken. The two fallback texts match neither "on" nor "off", so a missing or differently
    // shaped event fails the comparison and shows which it was.
    [[nodiscard]] std::string soundEventParameter(std::size_t index) const
    {
        std::size_t seen = 0;
        for (const auto& call : storage.recorder.calls) {
            if (call.name != "Sound state (settings menu)" || seen++ != index)
                continue;
            if (call.parameters.size() == 1 && call.parameters[0].first == "sound")
                return std::get<std::string>(call.parameters[0].second);
            return "other parameters";
        }
        return "none";
    }

    // Declared before the screen, so the screen is destroyed first and its parent still exists at
    // that moment.
    platform::DisplayObjectContainer holder;
    std::unique_ptr<SettingsScreen> screen;
};

} // namespace

TEST_F(SettingsScreenTest, SoundToggleStoresShowsAndReportsEachWay)
{
    int clicksAtStage = 0;
    stage.addEventListener(platform::EventType::click, [&](platform::Event&) { ++clicksAtStage; });
    SettingsScreen& settingsScreen = open();
    EXPECT_TRUE(settingsScreen.soundOn());
    EXPECT_EQ(frameOf(settingsScreen, "soundbtn"), "on");

    struct Step {
        const char* stored;
        const char* frame;
    };
    const Step steps[] = { { "0", "off" }, { "1", "on" } };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        backend.tap(child(settingsScreen, "soundbtn"));
        EXPECT_EQ(storage.row("settings", std::string(Id::settingsVolume)), steps[i].stored);
        EXPECT_EQ(frameOf(settingsScreen, "soundbtn"), steps[i].frame);
        EXPECT_EQ(settingsScreen.soundOn(), std::string(steps[i].frame) == "on");
        EXPECT_EQ(soundEventParameter(i), steps[i].frame);
    }
    EXPECT_EQ(events().size(), 2u);
    EXPECT_EQ(clicksAtStage, 0) << "the toggle's click stops at the button";
}

TEST_F(SettingsScreenTest, StoredSoundOffShowsOffAndBackLeavesTheSettingAsToggled)
{
    // Stored before open(), because the button's first frame is checked against it. The tap then
    // turns "0" into "1", and going back must keep that "1" rather than bring back the value the
    // screen opened with.
    settings().store(Id::settingsVolume, "0");
    SettingsScreen& settingsScreen = open();
    EXPECT_FALSE(settingsScreen.soundOn());
    EXPECT_EQ(frameOf(settingsScreen, "soundbtn"), "off");

    int closes = 0;
    auto closing = settingsScreen.close.connect([&] { ++closes; });
    backend.tap(child(settingsScreen, "soundbtn"));
    backend.tap(child(settingsScreen, "backbtn"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(storage.row("settings", std::string(Id::settingsVolume)), "1");
}

TEST_F(SettingsScreenTest, AboutOpensTheWebSite)
{
    SettingsScreen& settingsScreen = open();
    backend.tap(child(settingsScreen, "aboutbtn"));
    EXPECT_EQ(openedUrls, std::vector<std::string> { std::string(AppConfig::aboutUrl) });
}

TEST(SettingsScreenVersion, SitsAtTheLeftEdgeOfTheSafeAreaAtEveryShape)
{
    struct Shape {
        const char* what;
        int width;
        int height;
    };
    const Shape shapes[] = { { "4:3", 1024, 768 }, { "19.5:9", 2340, 1080 }, { "16:9", 1280, 720 } };
    for (const Shape& shape : shapes) {
        ScreenFixture fixture(shape.width, shape.height);
        // Holder and screen live inside the loop, after the fixture, so they are gone before the
        // stage and stores they use, and the next shape starts afresh.
        platform::DisplayObjectContainer holder;
        holder.setX(ScreenSize::stageCentre.x);
        holder.setY(ScreenSize::stageCentre.y);
        SettingsScreen settingsScreen(fixture.fixedTick, *fixture.storage.stores, fixture.services());
        holder.addChild(settingsScreen);
        fixture.stage.addChild(holder);

        const auto& version = ScreenFixture::child<platform::DisplayObjectContainer>(settingsScreen, "version");
        const double leftSafeEdge = ScreenSize::stageCentre.x - ScreenSize::safeDisplayWidth / 2;
        EXPECT_NEAR(ScreenFixture::stageX(version), leftSafeEdge, 1e-9) << shape.what;
        EXPECT_GE(ScreenFixture::stageX(version), 0) << shape.what;
        EXPECT_EQ(ScreenFixture::child<platform::TextField>(version, "version").text(), "1.0.1") << shape.what;
    }
}
