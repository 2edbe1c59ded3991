#include "platform/backend/Tokens.h"
#include "server/ServiceStore.h"
#include "tests/backend/Device.h"
#include "tests/support/Paths.h"

#include <fmt/core.h>

namespace nl {
namespace {

using testing::HasSubstr;

/// A guest who speaks to the server directly, and so can say what the game's client never would.
struct Caller {
    explicit Caller(const SaveServer& server) : url(server.url() + "/v1/players/" + tokens::newPlayerId()) {
        EXPECT_EQ(send("PUT", "").status, 200);
    }

    HttpAnswer send(const std::string& method, const std::string& path, const std::string& body = "",
                    const std::string& extraHeader = "Accept: */*") {
        return http(method, url + path,
                    {"Authorization: Bearer " + secret, "Content-Type: application/json", extraHeader,
                     fmt::format("Nightloom-Sequence: {}", ++sequence), "Nightloom-Age: 0", "Nightloom-Based-On: 0"},
                    body);
    }

    int logIn(const std::string& address) { return send("POST", "/login", R"({"email":")" + address + "\"}").status; }

    std::string url;
    std::string secret = tokens::newSecret();
    int sequence = 0;
};

constexpr auto SLOT = "/entities/Savegame/a";

class Requests : public testing::Test {
protected:
    Requests() { EXPECT_EQ(ann.send("PUT", SLOT, entity(1)).status, 200); }

    SaveServer server;
    Caller ann{server};
};

TEST_F(Requests, OnePlayerCannotTouchAnothersSlot) {
    Caller intruder(server);
    EXPECT_EQ(intruder.send("PUT", SLOT, entity(2)).status, 200) << "the same name under another player";

    intruder.url = ann.url;
    const std::pair<std::string, int> secrets[] = {
        {intruder.secret, 403}, {tokens::newSecret(), 401}, {"", 401}, {tokens::hash(ann.secret), 401}};
    for (const auto& [secret, status] : secrets) {
        intruder.secret = secret;
        EXPECT_GE(intruder.send("PUT", "").status, 400) << "claiming the player's id";
        for (const char* method : {"GET", "PUT", "DELETE"}) {
            EXPECT_EQ(intruder.send(method, SLOT, entity(2)).status, status) << method;
        }
        EXPECT_EQ(intruder.logIn("intruder@example.org"), status);
    }
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(1));
}

TEST_F(Requests, BadWritesAreRefusedAndChangeNothing) {
    EXPECT_EQ(ann.send("PUT", SLOT, "{\"cut\":").status, 400);
    EXPECT_EQ(ann.send("PUT", SLOT, "").status, 400);
    EXPECT_EQ(ann.send("PUT", SLOT, "{\"a\":" + std::string(500'000, '[')).status, 400);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2, protocol::MAX_ENTITY_BYTES)).status, 413);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2), "Transfer-Encoding: chunked").status, 411);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2), "Content-Encoding: gzip").status, 415);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2), "Nightloom-Age: -5").status, 400);
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/a%27b", entity(2)).status, 400);

    ann.sequence = -1;
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2)).status, 409) << "an old request that was held up on the way";
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(1));
}

TEST_F(Requests, APlayerCannotFillTheDisk) {
    for (int count = 1; count < ServiceStore::MAX_ENTITIES_PER_PLAYER; ++count) {
        ASSERT_EQ(ann.send("PUT", SLOT + std::to_string(count), entity(count)).status, 200);
    }
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/more", entity(2)).status, 422);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2)).status, 200);
}

TEST_F(Requests, BadAddressesAndFloodsSendNoMail) {
    server.startMail();
    const std::string longest = std::string(242, 'a') + "@example.org";
    for (const std::string& address : std::vector<std::string>{
             "", "ann", "@example.org", "a" + longest, R"(ann@example.org\r\nBcc: bob@example.org)",
             R"(ann@example.org\u0000)", "ann@example.org,bob@example.org", "ann@example.org>", "\"broken json"}) {
        EXPECT_EQ(ann.logIn(address), 400) << address;
    }
    EXPECT_TRUE(server.mails().empty());

    const auto mailsUntilRefused = [&](auto attempt) {
        const std::size_t before = server.mails().size();
        int status = 202;
        for (int count = 0; count < 100 && status == 202; ++count) {
            status = attempt(fmt::format("{}-{}@example.org", before, count));
        }
        EXPECT_EQ(status, 429);
        return server.mails().size() - before;
    };
    EXPECT_EQ(mailsUntilRefused([&](const auto&) { return Caller(server).logIn("victim@example.org"); }), 5U);
    EXPECT_EQ(mailsUntilRefused([&](const auto& address) { return ann.logIn(address); }), 8U);
    EXPECT_EQ(mailsUntilRefused([&](const auto& address) { return Caller(server).logIn(address); }), 50U - 5 - 8);
}

TEST(ServerProgram, RefusesToStartOnBadSettingsAndSaysWhy) {
    const SaveServer running;
    const TemporaryFolder folder;
    const std::string damaged = folder.path() / "damaged.db";
    writeFile(damaged, std::string(5000, 'x'));

    struct Case {
        std::string flag, value, complaint;
    };
    const Case cases[] = {
        {"--db", damaged, damaged},
        {"--listen", "nowhere", "HOST:PORT"},
        {"--listen", running.url().substr(std::string("http://").size()), "cannot listen"},
        {"--public-url", "http://example.org", "https://"},
        {"--smtp", "file:///etc/passwd", "smtp://"},
    };
    for (const auto& [flag, value, complaint] : cases) {
        std::map<std::string, std::string> flags = {{"--listen", "127.0.0.1:0"},
                                                    {"--db", folder.path() / "new.db"},
                                                    {"--public-url", "https://example.org"},
                                                    {"--smtp", "smtp://127.0.0.1"},
                                                    {"--mail-from", "saves@example.org"}};
        flags[flag] = value;
        std::vector<std::string> command = {programPath("nightloom-server")};
        for (const auto& [name, setting] : flags) {
            command.insert(command.end(), {name, setting});
        }
        writeFile(folder.path() / "log", "");
        EXPECT_EQ(ChildProcess(command, folder.path() / "log").wait(), 1) << flag;
        EXPECT_THAT(readFile(folder.path() / "log"), HasSubstr(complaint));
    }
    EXPECT_EQ(readFile(damaged), std::string(5000, 'x'));
}

} // namespace
} // namespace nl
