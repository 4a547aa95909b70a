/*
 * Feeds hand-made SDL events and direct calls to the lifecycle object and checks the activation
 * signals, the system queries and the return of freed memory. The signal tests append a letter per
 * signal to a string, so a repeated or missing signal shows up as a wrong string. Only the
 * resolution test opens a real window.
 */
#include "platform/Lifecycle.h"

#include "support/TempDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using platform::Lifecycle;

namespace {

// The rest of the event stays zero, so handlers see only the type and the window event id.
SDL_Event windowEvent(SDL_WindowEventID id)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event appEvent(SDL_EventType type)
{
    SDL_Event event {};
    event.type = type;
    return event;
}

TEST(Lifecycle, SendsActivationOnlyWhenItChanges)
{
    platform::TempDirectory dir;
    Lifecycle lifecycle(dir.path());
    std::string heard;
    auto onActivate = lifecycle.activate.connect([&] { heard += "A"; });
    auto onDeactivate = lifecycle.deactivate.connect([&] { heard += "D"; });

    const struct {
        SDL_Event event;
        // The whole log so far, not just what this step adds: an unchanged string means that the
        // step sent nothing.
        const char* after;
    } steps[] = {
        { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), "" },
        { windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), "D" },
        { windowEvent(SDL_WINDOWEVENT_MINIMIZED), "D" },
        { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), "D" },
        { windowEvent(SDL_WINDOWEVENT_RESTORED), "DA" },
        { appEvent(SDL_APP_WILLENTERBACKGROUND), "DAD" },
        { appEvent(SDL_APP_DIDENTERBACKGROUND), "DAD" },
        { appEvent(SDL_APP_DIDENTERFOREGROUND), "DADA" },
        { windowEvent(SDL_WINDOWEVENT_MOVED), "DADA" },
    };
    // Focus and minimizing count separately. Focus gained while still minimized sends nothing, and
    // only the restore brings the A. The two background events likewise give a single D between
    // them.
    for (const auto& step : steps) {
        lifecycle.handleEvent(step.event);
        EXPECT_EQ(heard, step.after);
    }
    EXPECT_TRUE(lifecycle.isActive());
}

TEST(Lifecycle, SystemQueriesAnswerWithoutAWindow)
{
    platform::TempDirectory dir;
    // Neither level exists beforehand, so the directory must have been created by the time it is
    // queried.
    Lifecycle lifecycle(dir.path() / "nested" / "store");
    EXPECT_EQ(lifecycle.storageDirectory(), dir.path() / "nested" / "store");
    EXPECT_TRUE(std::filesystem::is_directory(lifecycle.storageDirectory()));
    // With no window attached there is no display to ask, so the fallback value is returned.
    EXPECT_EQ(lifecycle.screenDpi(), Lifecycle::FALLBACK_DPI);
    EXPECT_GT(Lifecycle::memoryInUse(), 0u);

    lifecycle.collectionHint();
    lifecycle.collectionHint();
    EXPECT_EQ(lifecycle.collectionHints(), 2);
    EXPECT_EQ(lifecycle.audioPlaybackMode(), platform::AudioPlaybackMode::Media);
    lifecycle.setAudioPlaybackMode(platform::AudioPlaybackMode::Ambient);
    EXPECT_EQ(lifecycle.audioPlaybackMode(), platform::AudioPlaybackMode::Ambient);
}

// A scheme alone is not enough: a leading dash or a control character anywhere rules the address
// out, even when the rest is well formed.
TEST(Lifecycle, OpensOnlyAddressesWithASchemeAndNoControlCharacters)
{
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        { "https://www.example.com/zorvath", true },
        { "market://details?id=com.example.zorvath", true },
        { "--help", false },
        { "-https://example.com", false },
        { "www.example.com", false },
        { "", false },
        { "https://example.com/\nnext", false },
        { "https://example.com/\x01", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lifecycle::isOpenableUrl(c.url), c.openable) << c.url;
}

TEST(Lifecycle, ScreenResolutionIsTheWindowsPixelSize)
{
    // SDL needs its video subsystem before a window can be made.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    platform::TempDirectory dir;
    Lifecycle lifecycle(dir.path());
    lifecycle.attachWindow(window);
    EXPECT_EQ(lifecycle.screenResolution(), std::make_pair(640, 360));
    // The real density depends on the machine, so only its sign is checked.
    EXPECT_GT(lifecycle.screenDpi(), 0);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Being covered and lacking focus are independent reasons to be inactive. D is sent when the first
// one begins, A when the last one ends.
TEST(Lifecycle, CoveringTheWindowDeactivatesLikeLosingFocus)
{
    platform::TempDirectory dir;
    Lifecycle lifecycle(dir.path());
    std::string heard;
    auto onActivate = lifecycle.activate.connect([&] { heard += "A"; });
    auto onDeactivate = lifecycle.deactivate.connect([&] { heard += "D"; });

    lifecycle.setCovered(true);
    lifecycle.setCovered(true);
    EXPECT_EQ(heard, "D");
    // Still out of front while either holds.
    lifecycle.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Focus is still lost at this point, so uncovering sends no A.
    lifecycle.setCovered(false);
    EXPECT_EQ(heard, "D");
    EXPECT_FALSE(lifecycle.isActive());
    lifecycle.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(heard, "DA");
    EXPECT_TRUE(lifecycle.isActive());
}

} // namespace

// Memory freed on another thread, in holes between blocks still in use, is given back at the hint
// (the sanitizers' allocator keeps its own).
TEST(Lifecycle, ACollectionHintGivesFreedMemoryBack)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory its own way";
#else
    platform::TempDirectory dir;
    Lifecycle lifecycle(dir.path());
    constexpr std::size_t BLOCKS = 16384;
    constexpr std::size_t BLOCK_BYTES = 4096;
    std::vector<char*> kept;
    std::uint64_t before = 0;
    // A separate thread makes the blocks so that their memory is freed away from the thread that
    // later gives the hint. Joining it makes the kept list and the first reading ready to use.
    std::thread([&] {
        std::vector<char*> blocks;
        for (std::size_t i = 0; i < BLOCKS; ++i) {
            blocks.push_back(static_cast<char*>(std::malloc(BLOCK_BYTES)));
            // Writing to the blocks makes the system back them with real memory; untouched pages
            // might not count as in use.
            std::memset(blocks.back(), 1, BLOCK_BYTES);
        }
        // One block in 64 stays, so no free run reaches the end of the thread's heap.
        for (std::size_t i = 0; i < BLOCKS; ++i) {
            // Keeps 16384 / 64 = 256 blocks, about 1 MB of the 64.
            if (i % 64 == 0)
                kept.push_back(blocks[i]);
            else
                std::free(blocks[i]);
        }
        // Taken after the frees, so the drop measured later comes from the hint and not from free
        // itself.
        before = Lifecycle::memoryInUse();
    }).join();
    lifecycle.collectionHint();
    // Read before the kept blocks are freed, so they cannot add to the drop.
    const std::uint64_t after = Lifecycle::memoryInUse();
    for (char* block : kept)
        std::free(block);
    // About 63 MB were freed; most of it goes back.
    EXPECT_LT(after + 40'000'000, before);
#endif
}
