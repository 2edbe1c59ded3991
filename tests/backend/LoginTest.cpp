/*
 * Follows a log-in by mail against a running server, from the first attempt through the link to
 * the attempt that succeeds. Asking mails a link, posting its token confirms it, and asking again
 * from the same device with the same address logs that device in. Two devices share the server, so
 * the tests can also show what a confirmation must not do for the other device or for another
 * address.
 */
#include "platform/backend/LocalStore.h"
#include "tests/backend/Device.h"
#include "tests/support/Eventually.h"

namespace nl {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto ADDRESS = "ann@example.org";

class Login : public testing::Test {
protected:
    Login() { server.startMail(); }

    // Declared before the devices, whose initialisers ask it for its URL.
    SaveServer server;
    Device phone{server.url()};
    Device tablet{server.url()};
};

TEST_F(Login, AGuestsSavesFollowItsAddressToASecondDevice) {
    const std::string guest = phone.player().id;
    ASSERT_TRUE(phone.save("a", entity(1)));
    phone.logIn(server, ADDRESS);
    EXPECT_THAT(server.mails().at(0), HasSubstr("Delivered-To: ann@example.org\r\n"));
    EXPECT_EQ(phone.player().id, guest);
    EXPECT_FALSE(phone.player().isGuest());

    const std::string tabletGuest = tablet.player().id;
    ASSERT_TRUE(tablet.save("a", entity(2)));
    // The other capitals must lead to the same player, and the restart after it shows that the
    // log-in was stored.
    tablet.logIn(server, "Ann@Example.org");
    tablet.restart(server.url());
    EXPECT_EQ(tablet.player().id, guest);
    EXPECT_FALSE(tablet.player().isGuest());
    EXPECT_EQ(tablet.load("a"), entity(1));
    // The tablet's guest save is not merged into the account but stays under the guest's id. The
    // store is read directly because the device now asks only for the logged-in player.
    EXPECT_EQ(LocalStore(tablet.settings().home).read({tabletGuest, Device::TYPE, "a"}).value().fields, entity(2));
}

TEST_F(Login, OnlyTheButtonConfirmsAndOnlyForTheDeviceThatAsked) {
    ASSERT_EQ(phone.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
    const std::string link = server.lastLink();
    EXPECT_EQ(http("GET", link).status, 200);
    EXPECT_EQ(phone.attemptLogin(ADDRESS), LoginResult::ConfirmationSent) << "a mail scanner only opens the link";

    EXPECT_EQ(server.confirm(link), 200);
    // A token works once. The part of the link from "token=" onwards serves as the body of the
    // form that the button would send.
    EXPECT_EQ(http("POST", server.url() + "/confirm", {}, link.substr(link.find("token="))).status, 410);
    EXPECT_EQ(tablet.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
    // Asking for another address neither uses the confirmation nor spoils it, as the next attempt
    // shows.
    EXPECT_EQ(phone.attemptLogin("bob@example.org"), LoginResult::ConfirmationSent);
    EXPECT_EQ(phone.attemptLogin(ADDRESS), LoginResult::LoggedIn);
    EXPECT_EQ(tablet.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
    EXPECT_TRUE(tablet.player().isGuest());
}

TEST_F(Login, LinksAndConfirmationsExpire) {
    ASSERT_EQ(phone.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
    ASSERT_EQ(server.confirm(server.lastLink()), 200);
    // Two things are now pending: the phone's confirmation, not yet collected, and the tablet's
    // link, not yet confirmed. Both must expire.
    ASSERT_EQ(tablet.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
    const std::string link = server.lastLink();

    // Moves each expiry back by 31 minutes instead of waiting. The 5000 is a busy timeout in
    // milliseconds, since the server has the same database open.
    SQLite::Database(server.database().string(), SQLite::OPEN_READWRITE, 5000)
        .exec("UPDATE links SET expires_at = expires_at - 31 * 60 * 1000");
    EXPECT_EQ(http("GET", link).status, 410);
    EXPECT_EQ(http("POST", server.url() + "/confirm", {}, link.substr(link.find("token="))).status, 410);
    EXPECT_EQ(phone.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
}

TEST_F(Login, TheServerKeepsAndLogsNoSecret) {
    ASSERT_EQ(phone.attemptLogin(ADDRESS), LoginResult::ConfirmationSent);
    const std::string link = server.lastLink();
    ASSERT_EQ(server.confirm(link), 200);
    ASSERT_EQ(server.stop(), 0);

    const std::string kept = readFile(server.database()) + server.log();
    // Finding the player's id shows that the right data is being searched, without which the two
    // absences below would prove little.
    EXPECT_THAT(kept, HasSubstr(phone.player().id));
    EXPECT_THAT(kept, Not(HasSubstr(link.substr(link.find('=') + 1))));
    EXPECT_THAT(kept, Not(HasSubstr(LocalStore(phone.settings().home).identity().secret)));
}

TEST(LoginMail, AMailThatDidNotGoIsAFailureAtTheNextAttempt) {
    const SaveServer server;
    Device device(server.url());
    ASSERT_EQ(device.attemptLogin(ADDRESS), LoginResult::ConfirmationSent) << "the mail goes after the answer";
    // The result of the mail is known only after the answer has gone out, so the next attempt must
    // wait for the log to show it.
    ASSERT_TRUE(
        eventually([&] { return server.log().find("its device hears so at its next attempt") != std::string::npos; }));
    EXPECT_EQ(device.attemptLogin(ADDRESS), LoginResult::Failed);
    EXPECT_EQ(device.attemptLogin(ADDRESS), LoginResult::ConfirmationSent) << "a new attempt";
}

} // namespace
} // namespace nl
