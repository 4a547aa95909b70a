/*
 * Starts the real game as a child process on an X display and checks that the screen comes to show
 * the same front screen as a headless run. Both pictures are reduced to the mean colours of a 16
 * by 9 grid, so small differences in scaling or drawing do not matter. The headless picture is
 * made first, then the game is started, the screen is grabbed until it matches or time runs out,
 * and the game is stopped. Only after the process has ended are its exit status and database files
 * checked.
 */
#include "ScriptedPlayer.h"
#include "data/Id.h"
#include "flow/WholeGame.h"
#include "platform/BitmapData.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Last: Xlib defines short macro names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace zorvath::autoplay {
namespace {

constexpr int HIGH_SCORE = 4321;
constexpr int GRID_COLUMNS = 16;
constexpr int GRID_ROWS = 9;

// Used for the headless run and the real one alike, so both start from the same stored statistics.
void storeAPlayedGame(const std::filesystem::path& data)
{
    std::filesystem::create_directories(data);
    seedStoredGame(data, {}, { { Id::statsGamesPlayed, 1 }, { Id::statsHighScore, HIGH_SCORE } });
}

// The mean colour of each cell of a coarse grid over a picture, read through `pixel`.
template <typename Pixel> std::vector<double> cells(int width, int height, Pixel pixel)
{
    // Red, green and blue lie side by side, so channel c of a cell is at cell * 3 + c.
    std::vector<double> result(GRID_COLUMNS * GRID_ROWS * 3, 0);
    std::vector<int> counts(GRID_COLUMNS * GRID_ROWS, 0);
    // Every second pixel each way is read, a quarter of the picture.
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const std::uint32_t rgb = pixel(x, y);
            // Multiplying before dividing keeps the integer result inside the grid: at 1920 by
            // 1080 the last sample, x 1918 and y 1078, gives column 15 and row 8, so cell 143 of 0
            // to 143.
            const int cell = (y * GRID_ROWS / height) * GRID_COLUMNS + x * GRID_COLUMNS / width;
            result[cell * 3] += (rgb >> 16) & 0xFF;
            result[cell * 3 + 1] += (rgb >> 8) & 0xFF;
            result[cell * 3 + 2] += rgb & 0xFF;
            ++counts[cell];
        }
    }
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        // A picture smaller than the grid can leave cells without samples; dividing by at least 1
        // keeps those at 0.
        for (int channel = 0; channel < 3; ++channel)
            result[cell * 3 + channel] /= std::max(1, counts[cell]);
    }
    return result;
}

// The share of cells whose colour is within `tolerance` of the other picture's.
double matching(const std::vector<double>& a, const std::vector<double>& b, double tolerance)
{
    int alike = 0;
    // A cell counts only when all three channels are close. The first list must not be empty and
    // the second must be at least as long. With 144 cells, a share of 0.9 takes 130 of them.
    for (std::size_t cell = 0; cell < a.size() / 3; ++cell) {
        bool close = true;
        for (int channel = 0; channel < 3; ++channel)
            close = close && std::abs(a[cell * 3 + channel] - b[cell * 3 + channel]) <= tolerance;
        alike += close ? 1 : 0;
    }
    return static_cast<double>(alike) / static_cast<double>(a.size() / 3);
}

// The front screen as the headless game draws it for a screen of this size, its stage centred
// on black (a portrait screen shows the landscape stage across its width), and the share of the
// screen the stage leaves black.
struct Expected {
    std::vector<double> cells;
    double uncovered { 0 };
};

Expected headlessFrontScreen(int width, int height)
{
    platform::TempDirectory dir;
    const PlayerOptions options = quickOptions(dir.path(), width, height);
    storeAPlayedGame(options.data);
    ScriptedPlayer player(options);
    player.run(parseScript("until states.game.StartGame max 2000\nframes 120\n"));
    const platform::BitmapData& image = player.game().backend.render();
    // An image of 1080 by 608 on a screen of 1080 by 1920 gets left 0 and top 656, and leaves 1 -
    // 608 / 1920, about 0.68, uncovered.
    const int left = (width - image.width()) / 2;
    const int top = (height - image.height()) / 2;
    Expected expected;
    expected.cells = cells(width, height, [&](int x, int y) {
        const bool inside = x >= left && x < left + image.width() && y >= top && y < top + image.height();
        return inside ? image.getPixel32(x - left, y - top) & 0xFFFFFF : 0U;
    });
    expected.uncovered
        = 1.0 - static_cast<double>(image.width()) * image.height() / (static_cast<double>(width) * height);
    return expected;
}

// One picture of the screen. Empty cells and a null image mean that the grab failed; samples and
// black count just the pixels that cells() reads, not the whole screen.
struct ScreenGrab {
    std::shared_ptr<platform::BitmapData> image;
    std::vector<double> cells;
    int width { 0 };
    int height { 0 };
    int samples { 0 };
    int black { 0 };
};

ScreenGrab grabScreen(Display* display)
{
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    ScreenGrab grab;
    if (image == nullptr)
        return grab;
    grab.width = attributes.width;
    grab.height = attributes.height;
    grab.image = std::make_shared<platform::BitmapData>(grab.width, grab.height);
    for (int y = 0; y < grab.height; ++y) {
        // The upper bits of an X pixel are dropped and full alpha is set, so that the saved
        // picture is opaque.
        for (int x = 0; x < grab.width; ++x)
            grab.image->setPixel32(x, y, 0xFF000000 | (XGetPixel(image, x, y) & 0xFFFFFF));
    }
    // The black pixels are counted in the same pass as the colours, so the callback changes the
    // grab while cells() runs. The X image must live until this is done.
    grab.cells = cells(grab.width, grab.height, [&](int x, int y) {
        const unsigned long pixel = XGetPixel(image, x, y);
        ++grab.samples;
        if ((pixel & 0xFFFFFF) == 0)
            ++grab.black;
        return static_cast<std::uint32_t>(pixel & 0xFFFFFF);
    });
    XDestroyImage(image);
    return grab;
}

TEST(FrontScreenWindow, TheGameRunsFullScreenToTheFrontScreen)
{
    const char* size = std::getenv("ZORVATH_WINDOW_SIZE");
    const char* binary = std::getenv("ZORVATH_GAME");
    if (size == nullptr || binary == nullptr)
        GTEST_SKIP() << "runs on a screen of a chosen size: ctest -R flow.window.";
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(size, "%dx%d", &width, &height), 2);
    const Expected expected = headlessFrontScreen(width, height);

    platform::TempDirectory dir;
    // The game keeps its files in the system's data directory for it.
    storeAPlayedGame(dir.path() / "zorvath");
    // The settings for this run go in first and inherited copies of them are left out, so each
    // name occurs once. An inherited SDL_VIDEODRIVER is dropped without a replacement, which
    // leaves the choice of video driver to SDL.
    std::vector<std::string> variables { "XDG_DATA_HOME=" + dir.path().string(), "SDL_AUDIODRIVER=dummy" };
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (text.rfind("XDG_DATA_HOME=", 0) != 0 && text.rfind("SDL_AUDIODRIVER=", 0) != 0
            && text.rfind("SDL_VIDEODRIVER=", 0) != 0)
            variables.push_back(text);
    }
    // These pointers lead into the strings of `variables`, which must not change before the spawn.
    // The null pointer ends the list, as posix_spawn requires.
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = { const_cast<char*>(binary), nullptr };
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, binary, nullptr, nullptr, arguments, environment.data()), 0);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    double best = 0;
    ScreenGrab grab;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // `best` keeps the highest share seen while `grab` holds the latest picture. When a match ends
    // the loop, that picture is the matching one.
    while (std::chrono::steady_clock::now() < deadline && best < 0.9) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        grab = grabScreen(display);
        // Both lists have the same length whatever the screen's size, so a wrong size does not
        // upset the comparison and is reported by the checks below.
        if (!grab.cells.empty())
            best = std::max(best, matching(grab.cells, expected.cells, 24));
    }
    XCloseDisplay(display);

    if (best < 0.9 && grab.image != nullptr)
        grab.image->writePng("front-screen-window-" + std::string(size) + ".png");
    // The game has to answer SIGTERM by exiting with 0; a process killed by the signal itself
    // fails WIFEXITED below. Waiting for it also ensures that the file checks see its final state.
    kill(game, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_EQ(grab.width, width);
    EXPECT_EQ(grab.height, height);
    EXPECT_GE(best, 0.9) << "the window never showed the front screen as the headless game draws it";
    // The stage may add a tenth of the screen in black to what it leaves uncovered: with 0.68
    // uncovered, fewer than 0.78 of the samples may be black.
    EXPECT_LT(grab.black, grab.samples * (expected.uncovered + 0.1)) << "much of the stage is black";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // Ended at once, but with the database closed: its write-ahead log folded into the file.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zorvath" / "zorvath.db"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "zorvath" / "zorvath.db-wal"));
}

} // namespace
} // namespace zorvath::autoplay
