/*
 * Shows that values written through the stores outlive a process that dies without closing them. A
 * forked child plays one delivery and changes a setting, and the parent waits for its death before
 * opening the same directory.
 */
#include "data/StorageFixture.h"

#include "data/Id.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "platform/Signal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using zorvath::Id;
using zorvath_storage_test::StorageFixture;

// The child writes through the stores and is killed the moment the write returns; the next
// start must find the value.
TEST(KilledProcess, AValueWrittenBeforeTheKillIsThereAtTheNextOpen)
{
    StorageFixture storage;
    // The fork comes before any open, because an SQLite connection must not be carried into a
    // child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        zorvath::StoreManager& stores = storage.open();
        platform::Signal<double> fixedTick;
        zorvath::GameState game(stores, fixedTick, storage.analytics);
        game.reset();
        zorvath::Delivery six;
        six.shotScore = 6;
        game.processDelivery(six);
        stores.settingsStore->store(Id::settingsVolume, "0");
        // SIGKILL cannot be caught, so no destructor or closing step runs. The _exit is reached
        // only if the signal could not be sent, and WIFSIGNALED then fails in the parent.
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    zorvath::StoreManager& stores = storage.open();
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameScore), 6);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameBalls), 1);
    EXPECT_EQ(stores.settingsStore->retrieve(Id::settingsVolume), "0");
    for (const auto& entry : std::filesystem::directory_iterator(storage.dir.path()))
        EXPECT_FALSE(entry.path().string().ends_with(".kept")) << entry.path();
}

} // namespace
