/*
 * Checks the store on a device's own disk, mostly with no server: what it keeps over a restart,
 * what it refuses, and how it fares when damaged, outdated, out of room or killed in the middle of
 * a write. Most tests go through Device. To set up a bad or old state they quit the client first,
 * change the file directly, and restart to see how a new client takes it.
 */
#include "platform/backend/LocalStore.h"
#include "platform/backend/BootClock.h"
#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"
#include "tests/backend/Device.h"
#include "tests/support/FullDisk.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace nl {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Bytes of padding, enough to spread one save over about 15 pages of SQLite's default 4096 bytes,
// so that a write can be interrupted between pages.
constexpr std::size_t MANY_PAGES = 60'000;

TEST(LocalSaves, AGuestSavesLoadsAndDeletesWithNoServer) {
    Device device;
    const std::string guest = device.player().id;
    EXPECT_TRUE(device.player().isGuest());
    EXPECT_EQ(device.load("a"), Device::NO_SUCH_ENTITY);

    device.backend().save(Device::TYPE, "a", entity(1));
    device.backend().save(Device::TYPE, "a", entity(2));
    EXPECT_EQ(device.load("a"), entity(2)) << "a read sees saves that were not waited for";

    device.backend().save(Device::TYPE, "b", entity(3));
    // The save of "b" was not waited for, so it survives only if destroying the old client
    // completes it.
    device.restart("");
    EXPECT_EQ(device.player().id, guest);
    EXPECT_EQ(device.load("b"), entity(3)) << "quitting finishes the writes";

    EXPECT_TRUE(device.remove("a"));
    EXPECT_EQ(device.load("a"), Device::NO_SUCH_ENTITY);
    EXPECT_EQ(device.attemptLogin("ann@example.org"), LoginResult::Failed);

    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(device.store()).permissions(), owner_read | owner_write);
}

TEST(LocalSaves, RefusesWhatTheServerWouldNeverTake) {
    Device device;
    ASSERT_TRUE(device.save("a", entity(1)));
    // In turn: JSON that breaks off, valid JSON that is not an object, and an object whose padding
    // alone reaches the limit, so that its other characters take it over.
    for (const std::string& fields : {std::string("{"), std::string("[]"), entity(2, protocol::MAX_ENTITY_BYTES)}) {
        EXPECT_FALSE(device.save("a", fields));
    }
    EXPECT_FALSE(device.save("../a", entity(2)));
    EXPECT_EQ(device.load("a"), entity(1));
}

TEST(LocalSaves, ADamagedOrForeignStoreIsReportedAndLeftAlone) {
    Device device;
    // The large entity makes the file long enough for the cut and the overwritten block at byte
    // 8192 below to hit stored data.
    ASSERT_TRUE(device.save("a", entity(1, MANY_PAGES)));
    device.quit();
    const std::string sound = readFile(device.store());
    const TemporaryFolder elsewhere;
    const Database foreign(elsewhere.path() / "other.db", {.applicationId = 1, .tables = "CREATE TABLE other (x)"});

    // An empty file, plain text, a store cut in half, a store with 8192 bytes overwritten in its
    // middle, and a sound database that belongs to another application.
    for (const std::string& bytes :
         {std::string(), std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
          std::string(sound).replace(8192, 8192, 8192, '\xFF'), readFile(elsewhere.path() / "other.db")}) {
        writeFile(device.store(), bytes);
        EXPECT_THAT([&] { device.restart(""); }, ThrowsMessage<FileError>(HasSubstr(device.store().string())));
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole files.
        EXPECT_TRUE(readFile(device.store()) == bytes);
    }
}

TEST(LocalSaves, AStoreMadeBeforeWritesWereAgedByTheBootClockIsUpgraded) {
    Device device;
    ASSERT_TRUE(device.save("a", entity(1)));
    device.quit();
    // Taking the two columns away recreates the older form. The connection is a temporary, so it
    // is closed before the client opens the file again.
    SQLite::Database(device.store().string(), SQLite::OPEN_READWRITE)
        .exec("ALTER TABLE entities DROP COLUMN boot; ALTER TABLE entities DROP COLUMN made_after_boot");

    device.restart("");
    EXPECT_EQ(device.load("a"), entity(1));
    EXPECT_TRUE(device.save("a", entity(2)));
    EXPECT_EQ(device.load("a"), entity(2));
}

TEST(LocalSaves, AStoreOfTheOldFormLoadsFromAFullDiskAndSaysWhenItCannotSave) {
    const SaveServer server;
    for (const std::string& url : {std::string(), server.url()}) {
        Device device(url);
        ASSERT_TRUE(device.save("a", entity(1)));
        device.quit();
        SQLite::Database(device.store().string(), SQLite::OPEN_READWRITE)
            .exec("ALTER TABLE entities DROP COLUMN boot; ALTER TABLE entities DROP COLUMN made_after_boot");
        {
            // The disk is full only within this block, which covers opening the old store as well
            // as reading from it and writing to it.
            const FullDisk full;
            device.restart(url);
            EXPECT_EQ(device.load("a"), entity(1)) << url;
            EXPECT_EQ(device.load("b"), Device::NO_SUCH_ENTITY) << url;
            EXPECT_FALSE(device.save("a", entity(2))) << url;
            EXPECT_EQ(device.load("a"), entity(1)) << url;
        }
        EXPECT_TRUE(device.save("a", entity(2))) << "the store is brought up to date once there is room";
        EXPECT_EQ(device.load("a"), entity(2));
        // A new client must read the save from the disk, which shows that the upgraded store
        // really holds it.
        device.restart(url);
        EXPECT_EQ(device.load("a"), entity(2));
    }
}

TEST(LocalSaves, AStoreThatCannotBeMadeNamesItsFileAndAWayOut) {
    Device device;
    device.quit();
    std::filesystem::remove(device.store());
    const FullDisk full;
    EXPECT_THAT([&] { device.restart(""); },
                ThrowsMessage<FileError>(AllOf(HasSubstr(device.store().string()), HasSubstr("room on its disk"))));
}

TEST(LocalSaves, AWriteIsAgedByTheBootClockOnlyWithinOneStartOfIt) {
    // The two ages lie far enough apart for the result to show which clock was used.
    constexpr std::int64_t WALL_AGE = 60'000;
    constexpr std::int64_t BOOT_AGE = 5'000;
    struct Case {
        const char* what;
        std::string boot;
        std::int64_t madeAfterBoot;
        std::int64_t age;
    };
    // Only the first row has both the current boot and a time that has already passed. In the last
    // row the write would lie an hour in the future by the boot clock, so the wall clock has to
    // decide.
    const Case cases[] = {
        {"the same start", BootClock::boot(), BootClock::now() - BOOT_AGE, BOOT_AGE},
        {"another start", "another", BootClock::now() - BOOT_AGE, WALL_AGE},
        {"an unknown start", "", BootClock::now() - BOOT_AGE, WALL_AGE},
        {"a clock that went back, as in a restored snapshot", BootClock::boot(), BootClock::now() + 3'600'000,
         WALL_AGE},
    };
    const TemporaryFolder home;
    for (const auto& [what, boot, madeAfterBoot, age] : cases) {
        const EntityKey key{"p", Device::TYPE, "a"};
        {
            // The block closes the store before its row is changed from outside.
            LocalStore store(home.path());
            store.write(key, entity(1));
        }
        // No WHERE is needed, since each round writes the same key and the store holds just that
        // one row.
        SQLite::Database(home.path() / "saves.db", SQLite::OPEN_READWRITE)
            .exec(fmt::format("UPDATE entities SET boot = '{}', made_after_boot = {}, made_at = {}", boot,
                              madeAfterBoot, protocol::now() - WALL_AGE));
        const std::int64_t read = LocalStore(home.path()).read(key).value().order.age;
        EXPECT_GE(read, age) << what;
        // Two seconds are allowed for the test itself, so an expected age of 5000 may read as 5000
        // to 6999, still far from 60000.
        EXPECT_LT(read, age + 2'000) << what;
    }
    const std::string standIn = BootClock::bootOf(home.path() / "none");
    EXPECT_FALSE(standIn.empty());
    EXPECT_NE(standIn, BootClock::bootOf(home.path() / "none")) << "each run of the program stands for a start";
}

TEST(LocalSaves, AFullDiskIsReportedAndKeepsTheOldSave) {
    Device device;
    ASSERT_TRUE(device.save("a", entity(1)));
    // With no room the journal fails; with a little, the store itself fails halfway.
    for (const rlim_t room : {rlim_t{0}, rlim_t{std::filesystem::file_size(device.store())}}) {
        // Lives until the end of the round, so the restart and the load must manage without room
        // too.
        const FullDisk full(room);
        EXPECT_FALSE(device.save("a", entity(2, MANY_PAGES)));
        device.restart("");
        EXPECT_EQ(device.load("a"), entity(1));
    }
    EXPECT_TRUE(device.save("a", entity(2, MANY_PAGES)));
}

/// Saves ever higher numbers, and tells the pipe of each one that was acknowledged.
[[noreturn]] void saveUntilKilled(const BackendSettings& settings, int first, int pipe) {
    // Ends the child after a minute should the parent never get to kill it.
    alarm(60);
    Backend backend(settings);
    for (int number = first;; ++number) {
        backend.save(Device::TYPE, "a", entity(number, MANY_PAGES), [&](bool onDisk) {
            if (!onDisk || write(pipe, &number, sizeof number) < 0) {
                // Leaves without running the destructors and exit handlers that the child copied
                // from the test program.
                _exit(EXIT_FAILURE);
            }
        });
        // Each save is answered before the next begins, so at most one number can be on disk
        // without having been reported.
        backend.settle();
        backend.dispatch();
    }
}

TEST(LocalSaves, AProcessKilledWhileSavingLeavesTheOldSaveOrTheNew) {
    constexpr int KILLS = 40;
    Device device;
    int acknowledged = 0;
    for (int round = 0; round < KILLS; ++round) {
        // The client must be gone before the fork, as a child gets only the forking thread and
        // should not share an open database.
        device.quit();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The last round may have stored acknowledged + 1 without reporting it. After 7 the
            // store may hold 8, so this child starts at 9 and its numbers are all new.
            saveUntilKilled(device.settings(), acknowledged + 2, ends[1]);
        }
        // While the parent held this end open, its reads would never see the end of the pipe and
        // the draining loop would hang.
        close(ends[1]);
        const auto readOne = [&] { return read(ends[0], &acknowledged, sizeof acknowledged) > 0; };
        EXPECT_TRUE(readOne());
        // Waits a little longer each round, from 0 up to 14,430 microseconds in the last, so that
        // the kills land at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Takes in what was reported before the kill; at the end of the pipe the last number read
        // stays in acknowledged.
        while (readOne()) {
        }
        close(ends[0]);

        device.restart("");
        ASSERT_THAT(device.load("a"), AnyOf(entity(acknowledged, MANY_PAGES), entity(acknowledged + 1, MANY_PAGES)));
    }
}

} // namespace
} // namespace nl
