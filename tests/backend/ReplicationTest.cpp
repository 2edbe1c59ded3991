/*
 * Checks that two devices of one player and their server agree on the latest state, whatever order
 * the writes arrive in. A typical test makes a device write with no server, changes something
 * meanwhile, then reconnects it and reads from the other device. Further tests cover a device that
 * moves to a new server and the connections that a client refuses.
 */
#include "platform/backend/Database.h"
#include "tests/backend/Device.h"
#include "tests/support/Eventually.h"

#include <fmt/core.h>

#include <thread>

namespace nl {
namespace {

constexpr auto ADDRESS = "ann@example.org";

/// Two devices of one player.
class Replication : public testing::Test {
protected:
    void SetUp() override {
        server.startMail();
        phone.logIn(server, ADDRESS);
        tablet.logIn(server, ADDRESS);
    }

    /// Writes of different devices are ordered by time, to within the time that a request takes.
    static void aLittleLater() { std::this_thread::sleep_for(std::chrono::seconds(1)); }

    SaveServer server;
    Device phone{server.url()};
    Device tablet{server.url()};
};

TEST_F(Replication, SavesMadeWhileTheServerIsDownArriveLater) {
    // Saved while the server is up, so that the later deletion has something to remove there.
    ASSERT_TRUE(phone.save("deleted", entity(0)));
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(phone.save("a", entity(1)));
    EXPECT_TRUE(phone.save("a", entity(2)));
    EXPECT_TRUE(phone.remove("deleted"));
    // The restart drops whatever the client held in memory, so the unsent writes must come from
    // its store.
    phone.restart(server.url());
    EXPECT_TRUE(phone.save("b", entity(3)));

    server.start();
    // Must come first, since it is the only check that waits; those below count on the phone's
    // earlier writes having arrived with this one.
    EXPECT_TRUE(eventually([&] { return tablet.load("b") == entity(3); })) << "the phone tries again by itself";
    EXPECT_EQ(tablet.load("a"), entity(2));
    EXPECT_EQ(tablet.load("deleted"), Device::NO_SUCH_ENTITY);
}

TEST_F(Replication, NoSuchEntityIsNeverConfusedWithCouldNotTell) {
    ASSERT_TRUE(phone.save("seen", entity(1)));
    ASSERT_EQ(tablet.load("seen"), entity(1));
    // The tablet is told that the entity does not exist just before the phone creates it, so
    // repeating that old answer later would be wrong.
    ASSERT_EQ(tablet.load("unseen"), Device::NO_SUCH_ENTITY);
    ASSERT_TRUE(phone.save("unseen", entity(2)));

    tablet.restart(server.url() + "/wrong-path");
    EXPECT_EQ(tablet.load("unseen"), Device::COULD_NOT_TELL) << "a 404 that is not about the entity";

    // Killed rather than stopped, so the last check can show that acknowledged saves needed no
    // orderly shutdown.
    server.stop(SIGKILL);
    tablet.restart(server.url());
    EXPECT_EQ(tablet.load("seen"), entity(1));
    EXPECT_EQ(tablet.load("unseen"), Device::COULD_NOT_TELL);
    EXPECT_EQ(Device(server.url()).load("a"), Device::NO_SUCH_ENTITY) << "a guest has no other device";

    server.start();
    EXPECT_EQ(tablet.load("unseen"), entity(2)) << "what the server acknowledged survives its death";
}

TEST_F(Replication, AnEarlierWriteNeverReplacesALaterOne) {
    // With no server the phone's writes wait in its store, and they reach the server after the
    // tablet's although three of the four were made earlier.
    phone.restart("");
    ASSERT_TRUE(phone.save("saved-later", entity(1)));
    ASSERT_TRUE(phone.save("deleted-later", entity(1)));
    // Deleting what was never saved still counts as a write, and it must lose to the tablet's
    // later save.
    ASSERT_TRUE(phone.remove("saved-after-deletion"));
    ASSERT_TRUE(tablet.save("saved-earlier", entity(1)));
    aLittleLater();
    ASSERT_TRUE(tablet.save("saved-later", entity(2)));
    ASSERT_TRUE(tablet.remove("deleted-later"));
    ASSERT_TRUE(tablet.save("saved-after-deletion", entity(2)));
    // The one entity for which the phone's write is the later one, so a rule that let the tablet
    // win each time would fail here.
    ASSERT_TRUE(phone.save("saved-earlier", entity(2)));

    phone.restart(server.url());
    for (Device* device : {&phone, &tablet}) {
        EXPECT_EQ(device->load("saved-later"), entity(2));
        EXPECT_EQ(device->load("deleted-later"), Device::NO_SUCH_ENTITY);
        EXPECT_EQ(device->load("saved-after-deletion"), entity(2));
        EXPECT_EQ(device->load("saved-earlier"), entity(2));
    }
}

TEST_F(Replication, ASaveOverWhatTheDeviceHadSeenWinsWhateverItsClockSaid) {
    ASSERT_TRUE(tablet.save("a", entity(1)));
    ASSERT_EQ(phone.load("a"), entity(1));
    phone.restart("");
    ASSERT_TRUE(phone.save("a", entity(2)));
    phone.quit();
    // Makes the phone's save look older than anything else. It must win all the same, because the
    // phone had loaded the tablet's version before saving over it.
    SQLite::Database(phone.store().string(), SQLite::OPEN_READWRITE).exec("UPDATE entities SET made_at = 0");

    phone.restart(server.url());
    phone.backend().settle();
    EXPECT_EQ(tablet.load("a"), entity(2));
}

TEST_F(Replication, SettingTheClockBetweenASaveAndItsSendingDecidesNothing) {
    constexpr std::int64_t HOUR_MS = 3'600'000;
    struct Case {
        const char* id;
        // In milliseconds; positive when the clock was set forward.
        std::int64_t clockMove; ///< Between the phone's save and its sending.
        bool phoneSavesLast;
    };
    // Each row is a case that the wall clock alone would get wrong. Set forward, the phone's later
    // save would seem an hour old and lose; set back, its earlier save would seem to lie in the
    // future and win.
    for (const auto& [id, clockMove, phoneSavesLast] :
         {Case{"forward", HOUR_MS, true}, Case{"back", -HOUR_MS, false}}) {
        phone.restart("");
        Device& first = phoneSavesLast ? tablet : phone;
        Device& last = phoneSavesLast ? phone : tablet;
        ASSERT_TRUE(first.save(id, entity(1)));
        aLittleLater();
        ASSERT_TRUE(last.save(id, entity(2)));
        phone.quit();
        // Shifting the stored time the opposite way has the effect of moving the clock: an hour
        // forward makes made_at an hour smaller, an hour back makes it an hour larger.
        SQLite::Database(phone.store().string(), SQLite::OPEN_READWRITE)
            .exec(fmt::format("UPDATE entities SET made_at = made_at - {} WHERE id = '{}'", clockMove, id));

        phone.restart(server.url());
        // Waits for the phone's pending requests, so that its write has been sent before the
        // tablet asks.
        phone.backend().settle();
        EXPECT_EQ(tablet.load(id), entity(2)) << id;
        EXPECT_EQ(phone.load(id), entity(2)) << id;
    }
}

TEST(ServerChange, AServerThatLacksASaveIsSentItAgain) {
    const SaveServer first;
    const SaveServer second;
    Device device(first.url());
    ASSERT_TRUE(device.save("a", entity(1)));

    device.restart(second.url());
    EXPECT_EQ(device.load("a"), entity(1));
    // Looks into the second server's own database, because the device could have answered the load
    // from its local copy.
    EXPECT_EQ(SQLite::Database(second.database().string()).execAndGet("SELECT fields FROM entities").getString(),
              entity(1));
}

TEST(Transport, TheClientTrustsOnlyAVerifiedCertificateOrLoopback) {
    SaveServer server(SaveServer::Transport::Tls);
    server.startMail();
    // The same server is tried twice, and only the client that was given its certificate as an
    // authority gets through.
    EXPECT_EQ(Device(server.url()).attemptLogin(ADDRESS), LoginResult::Failed);
    EXPECT_EQ(Device(server.url(), server.certificate()).attemptLogin(ADDRESS), LoginResult::ConfirmationSent);

    // In turn: plain HTTP to a remote host, a remote name that merely begins with a loopback
    // address, "localhost" as the user name before a remote host, a scheme other than HTTP, and no
    // scheme at all. Each is refused on construction, before any request.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "ftp://127.0.0.1", "127.0.0.1:80"}) {
        EXPECT_THROW(Device{url}, std::runtime_error) << url;
    }
}

} // namespace
} // namespace nl
