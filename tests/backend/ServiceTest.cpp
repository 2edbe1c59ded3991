#include "platform/backend/Tokens.h"
#include "server/ServiceStore.h"
#include "tests/backend/Device.h"
#include "tests/support/Eventually.h"
#include "tests/support/Paths.h"

#include "server/Reception.h"
#include "server/RequestHead.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <thread>

namespace nl {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Loopback connections reach the server from 127.0.0.1, which these tests name as their trusted proxy.
constexpr auto TRUSTING_LOOPBACK = "--trusted-proxy=127.0.0.1";

/// A guest who speaks to the server directly, and so can say what the game's client never would. With an `origin`,
/// it says that it comes from there, as a proxy would.
struct Caller {
    explicit Caller(const SaveServer& server, std::string origin = "")
        : url(server.url() + "/v1/players/" + tokens::newPlayerId()), origin(std::move(origin)) {
        EXPECT_EQ(send("PUT", "").status, 200);
    }

    HttpAnswer send(const std::string& method, const std::string& path, const std::string& body = "",
                    const std::string& extraHeader = "Accept: */*") {
        last = {method,
                path,
                body,
                {"Authorization: Bearer " + secret, "Content-Type: application/json", extraHeader,
                 fmt::format("Nightloom-Sequence: {}", ++sequence), "Nightloom-Age: 0", "Nightloom-Based-On: 0"}};
        if (!origin.empty()) {
            last.headers.push_back("X-Forwarded-For: " + origin);
        }
        return again();
    }

    /// Sends the last request again, unchanged, as a network may.
    HttpAnswer again() const { return http(last.method, url + last.path, last.headers, last.body); }

    int logIn(const std::string& address) { return send("POST", "/login", R"({"email":")" + address + "\"}").status; }

    struct Sent {
        std::string method, path, body;
        std::vector<std::string> headers;
    };

    std::string url;
    std::string origin;
    std::string secret = tokens::newSecret();
    int sequence = 0;
    Sent last{};
};

constexpr auto SLOT = "/entities/Savegame/a";

class Requests : public testing::Test {
protected:
    Requests() { EXPECT_EQ(ann.send("PUT", SLOT, entity(1)).status, 200); }

    /// Ann's write of the slot by hand, up to the fields that a test adds before the blank line.
    std::string putStart() const {
        return fmt::format("PUT {}{} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                           "Content-Type: application/json\r\nNightloom-Sequence: 99\r\n"
                           "Nightloom-Age: 0\r\nNightloom-Based-On: 0\r\n",
                           ann.url.substr(server.url().size()), SLOT, ann.secret);
    }

    SaveServer server{SaveServer::Transport::Plain, {TRUSTING_LOOPBACK}};
    Caller ann{server};
};

/// A connection from `source`, one of the loopback addresses, so that one test can play several networks.
int connectFrom(const SaveServer& server, const char* source) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.port())};
    inet_pton(AF_INET, server.host().c_str(), &address.sin_addr);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &from.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval limit{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    EXPECT_EQ(bind(connection, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return connection;
}

/// The status at the start of what was read; 0 for none.
int statusOf(const std::string& answer) {
    return answer.size() > 12 && answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

/// Sends bytes as they are, and returns the status of the answer; 0 when none came.
int sendRaw(const SaveServer& server, const std::string& request, const char* source = "127.0.0.1") {
    const int connection = connectFrom(server, source);
    std::string answer(64, '\0');
    ssize_t received = 0;
    if (write(connection, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        received = read(connection, answer.data(), answer.size());
    }
    close(connection);
    return statusOf(answer.substr(0, std::max<ssize_t>(received, 0)));
}

/// Whether the server has closed the connection; waits for that up to `patience`.
bool isClosed(int connection, std::chrono::milliseconds patience = {}) {
    pollfd polled{.fd = connection, .events = POLLIN};
    std::array<char, 4096> bytes{};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (poll(&polled, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) == 1) {
            const ssize_t got = recv(connection, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (got <= 0) {
                return got == 0 || errno != EAGAIN;
            }
        }
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

/// Connections from one network that are opened and then say nothing, or only `firstWords`, until this goes.
class SilentConnections {
public:
    SilentConnections(const SaveServer& server, int count, const char* source, const std::string& firstWords = "") {
        for (int made = 0; made < count; ++made) {
            connections_.push_back(connectFrom(server, source));
            if (!firstWords.empty()) {
                send(connections_.back(), firstWords.data(), firstWords.size(), MSG_NOSIGNAL);
            }
        }
    }
    SilentConnections(const SilentConnections&) = delete;
    SilentConnections& operator=(const SilentConnections&) = delete;
    ~SilentConnections() {
        for (const int connection : connections_) {
            close(connection);
        }
    }

    /// Sends one more byte on each that is open, as a client that trickles its request does.
    void trickle() const {
        for (const int connection : connections_) {
            send(connection, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    std::size_t countOpen() const {
        return static_cast<std::size_t>(std::ranges::count_if(connections_, [](int each) { return !isClosed(each); }));
    }

private:
    std::vector<int> connections_;
};

/// Lets this process hold as many connections as a test opens.
void allowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

template <class Call>
std::chrono::milliseconds timeOf(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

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
    EXPECT_EQ(ann.send("PUT", SLOT, "{\"a\":" + std::string(60'000, '[')).status, 400);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2, protocol::MAX_ENTITY_BYTES)).status, 413);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2), "Transfer-Encoding: chunked").status, 411);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2), "Content-Encoding: gzip").status, 415);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2), "Nightloom-Age: -5").status, 400);
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/a%27b", entity(2)).status, 400);

    ann.sequence = -1;
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2)).status, 409) << "an old request that was held up on the way";
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(1));
}

TEST_F(Requests, OneSequenceWithAnotherBodyIsStoredOrRefusedNeverIgnored) {
    ASSERT_EQ(ann.again().status, 200) << "a repeat, whose answer was lost";
    --ann.sequence;
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2)).status, 200);
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(2));
}

TEST_F(Requests, LengthsThatAreNotOnePlainNumberAreRefusedBeforeAnyHandler) {
    const std::string body = entity(2);
    const std::string start = putStart();
    const auto length = [](std::size_t size) { return fmt::format("Content-Length: {}\r\n", size); };
    for (const std::string& lengths : std::vector<std::string>{
             length(body.size()) + length(0), length(0) + length(body.size()),
             length(body.size()) + length(body.size()), "Content-Length: +" + std::to_string(body.size()) + "\r\n",
             "Content-Length: -0\r\n", "Content-Length: -1\r\n", "Content-Length: 12abc\r\n",
             "Content-Length: 0x10\r\n", "Content-Length: 99999999999999999999999\r\n"}) {
        EXPECT_EQ(sendRaw(server, start + lengths + "\r\n" + body), 400) << lengths;
    }
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(1));
    EXPECT_EQ(sendRaw(server, start + length(body.size()) + "\r\n" + body), 200);
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(2));
}

TEST_F(Requests, HeadsThatAProxyCouldReadOtherwiseAreRefused) {
    const std::string body = entity(2);
    const std::string start = putStart();
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    for (const std::string& fields : std::vector<std::string>{
             "Transfer-Encoding : chunked\r\n" + length, "Transfer-Encoding\t: chunked\r\n" + length,
             fmt::format("Content-Length : {}\r\n", body.size()), length + "X-Note: a\r\n folded\r\n",
             length + "X-Note: a\r\n\tfolded\r\n", length + "X-Note: a\nTransfer-Encoding: chunked\r\n",
             length + ": nameless\r\n", length + "No colon\r\n", length + std::string("X-Note: a\0b\r\n", 13)}) {
        EXPECT_EQ(sendRaw(server, start + fields + "\r\n" + body), 400) << fields;
    }
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(1));
    EXPECT_EQ(sendRaw(server, start + length + "X-Note:  spaced \r\n\r\n" + body), 200);
    EXPECT_EQ(ann.send("GET", SLOT).body, entity(2));
}

TEST(NetworkAddresses, AnIpv6Slash64IsOneNetwork) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"192.0.2.1", "192.0.2.1"},
        {"::ffff:192.0.2.1", "192.0.2.1"},
        {"2001:db8::1", "2001:db8::/64"},
        {"2001:db8::ffff:1:2:3", "2001:db8::/64"},
        {"2001:db8:0:1::1", "2001:db8:0:1::/64"},
        {"::1", "::/64"},
        {"not an address", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, network] : cases) {
        EXPECT_EQ(networkOf(address), network) << address;
    }
}

TEST_F(Requests, DeletionsLeaveTheRoomToSavesAndAreKeptWithinBounds) {
    for (int count = 0; count < 2 * ServiceStore::MAX_DELETIONS_PER_PLAYER; ++count) {
        ASSERT_EQ(ann.send("DELETE", fmt::format("/entities/Savegame/never-{}", count)).status, 200);
    }
    for (int count = 1; count < ServiceStore::MAX_ENTITIES_PER_PLAYER; ++count) {
        ASSERT_EQ(ann.send("PUT", SLOT + std::to_string(count), entity(count)).status, 200) << count;
    }
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/more", entity(2)).status, 422);
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/never-0", entity(2)).status, 422) << "a deleted one counts when back";
    ASSERT_EQ(ann.send("DELETE", SLOT).status, 200);
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/more", entity(2)).status, 200);
    EXPECT_EQ(ann.send("GET", SLOT).status, 404) << "the latest deletion is kept";

    ASSERT_EQ(server.stop(), 0);
    SQLite::Database stored(server.database().string());
    EXPECT_EQ(stored.execAndGet("SELECT count(*) FROM entities WHERE fields IS NULL").getInt(),
              ServiceStore::MAX_DELETIONS_PER_PLAYER);
    EXPECT_LE(stored.execAndGet("SELECT count(*) FROM writes").getInt(),
              ServiceStore::MAX_ENTITIES_PER_PLAYER + ServiceStore::MAX_DELETIONS_PER_PLAYER);
}

TEST_F(Requests, APlayerCannotFillTheDisk) {
    for (int count = 1; count < ServiceStore::MAX_ENTITIES_PER_PLAYER; ++count) {
        ASSERT_EQ(ann.send("PUT", SLOT + std::to_string(count), entity(count)).status, 200);
    }
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/more", entity(2)).status, 422);
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2)).status, 200);
}

TEST_F(Requests, APlayersEntitiesTakeBoundedRoom) {
    constexpr std::size_t LARGE = protocol::MAX_ENTITY_BYTES - 100;
    EXPECT_EQ(ann.send("PUT", SLOT, entity(2, protocol::MAX_ENTITY_BYTES)).status, 413);
    int stored = 0;
    while (stored < ServiceStore::MAX_ENTITIES_PER_PLAYER &&
           ann.send("PUT", SLOT + std::to_string(stored), entity(stored, LARGE)).status == 200) {
        ++stored;
    }
    EXPECT_EQ(stored, ServiceStore::MAX_BYTES_PER_PLAYER / static_cast<std::int64_t>(entity(0, LARGE).size()));
    EXPECT_EQ(ann.last.method, "PUT");
    EXPECT_EQ(ann.again().status, 422);
    EXPECT_EQ(ann.send("PUT", SLOT + std::string("0"), entity(3, LARGE)).status, 200) << "a slot replaced in place";
    ASSERT_EQ(ann.send("DELETE", SLOT + std::string("1")).status, 200);
    EXPECT_EQ(ann.send("PUT", "/entities/Savegame/more", entity(4, LARGE)).status, 200);
}

TEST_F(Requests, BadAddressesAndFloodsSendNoMail) {
    server.startMail();
    const std::string longest = std::string(242, 'a') + "@example.org";
    for (const std::string& address : std::vector<std::string>{
             "", "ann", "@example.org", "a" + longest, R"(ann@example.org\r\nBcc: bob@example.org)",
             R"(ann@example.org\u0000)", "ann@example.org,bob@example.org", "ann@example.org>", "\"broken json"}) {
        EXPECT_EQ(ann.logIn(address), 400) << address;
    }

    std::size_t sent = 0;
    const auto mailsUntilRefused = [&](auto attempt) {
        std::size_t accepted = 0;
        int status = 202;
        for (int count = 0; count < 100 && status == 202; ++count) {
            status = attempt(fmt::format("{}-{}@example.org", sent, count));
            accepted += status == 202 ? 1 : 0;
        }
        EXPECT_EQ(status, 429);
        sent += accepted;
        return accepted;
    };
    const auto victim = [&](const std::string& origin) {
        return [&server = server, origin](const auto&) { return Caller(server, origin).logIn("victim@example.org"); };
    };
    EXPECT_EQ(mailsUntilRefused(victim("")), 2U) << "one network address spends only part of an address's mails";
    for (int network = 1; network <= 5; ++network) {
        EXPECT_EQ(mailsUntilRefused(victim(fmt::format("192.0.2.{}", network))), 2U);
    }
    EXPECT_EQ(mailsUntilRefused(victim("192.0.2.6")), 0U) << "the address's own ceiling";
    EXPECT_EQ(mailsUntilRefused([&](const auto& address) { return ann.logIn(address); }), 8U);
    std::deque<Caller> crowd;
    const auto fromTheCrowd = [&](const auto& address) {
        if (crowd.empty() || crowd.back().sequence > 8) {
            crowd.emplace_back(server);
        }
        return crowd.back().logIn(address);
    };
    EXPECT_EQ(mailsUntilRefused(fromTheCrowd), 50U - 2 - 8);
    EXPECT_EQ(Caller(server, "192.0.2.7").logIn("late@example.org"), 202) << "the proxy's limit is not everyone's";
    EXPECT_EQ(server.mails(sent + 1).size(), sent + 1);
}

TEST(LoginMails, AStrangerKeepsAnOwnerOutOnlyFromManyNetworksAndForMinutes) {
    SaveServer server(SaveServer::Transport::Plain, {TRUSTING_LOOPBACK});
    server.startMail();
    int networks = 0;
    while (networks < 20 && Caller(server, fmt::format("192.0.2.{}", networks + 1)).logIn("ann@example.org") == 202) {
        EXPECT_EQ(Caller(server, fmt::format("192.0.2.{}", networks + 1)).logIn("ann@example.org"), 202);
        ++networks;
    }
    EXPECT_GE(networks, 5) << "networks that it took to spend an address's mails";
    Caller owner(server, "198.51.100.1");
    EXPECT_EQ(owner.logIn("ann@example.org"), 429);

    ASSERT_EQ(server.stop(), 0);
    SQLite::Database(server.database().string(), SQLite::OPEN_READWRITE)
        .exec(fmt::format("UPDATE links SET expires_at = expires_at - {}",
                          std::chrono::milliseconds(ServiceStore::MAIL_WINDOW).count()));
    server.start();
    EXPECT_EQ(owner.logIn("ann@example.org"), 202) << "once the window has passed";
    EXPECT_LT(ServiceStore::MAIL_WINDOW, ServiceStore::LINK_LIFETIME);
}

/// The mail to `address` among those sent so far, once it has come or `patience` has gone.
std::optional<std::string> mailTo(const SaveServer& server, const std::string& address,
                                  std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        for (const std::string& mail : server.mails()) {
            if (mail.find("Delivered-To: " + address + "\r\n") != std::string::npos) {
                return mail;
            }
        }
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

TEST(LoginMails, NetworksThatAskForManyHoldUpNoOtherNetworksMail) {
    constexpr int DEVICES = 4;
    constexpr int MAILS_EACH = 8;
    SaveServer server(SaveServer::Transport::Plain, {TRUSTING_LOOPBACK});
    server.startMail(1s);
    for (const char* network : {"192.0.2.1", "192.0.2.2"}) {
        for (int device = 0; device < DEVICES; ++device) {
            Caller caller(server, network);
            for (int mail = 0; mail < MAILS_EACH; ++mail) {
                ASSERT_EQ(caller.logIn(fmt::format("many-{}-{}-{}@example.org", network, device, mail)), 202);
            }
        }
    }
    ASSERT_EQ(Caller(server, "198.51.100.1").logIn("ann@example.org"), 202);
    const auto waited = timeOf([&] { EXPECT_TRUE(mailTo(server, "ann@example.org", 20s)); });
    EXPECT_LT(waited, 4s) << "behind at most a turn of each network, while the others' mails take 16 seconds";
}

TEST(LoginMails, MailsThatWaitAndFailuresOutliveARestart) {
    constexpr int MAILS = 6;
    SaveServer server(SaveServer::Transport::Plain, {TRUSTING_LOOPBACK});
    Caller unlucky(server, "203.0.113.1");
    ASSERT_EQ(unlucky.logIn("unlucky@example.org"), 202) << "with no mail server";
    ASSERT_TRUE(
        eventually([&] { return server.log().find("its device hears so at its next attempt") != std::string::npos; }));
    server.startMail(2s);
    std::deque<Caller> callers;
    for (int count = 0; count < MAILS; ++count) {
        ASSERT_EQ(callers.emplace_back(server, fmt::format("192.0.2.{}", count + 1))
                      .logIn(fmt::format("ann-{}@example.org", count)),
                  202);
    }
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(server.stop(), 0);
    EXPECT_LT(server.mails().size(), static_cast<std::size_t>(MAILS)) << "the mails being sent, and no others";

    server.start();
    EXPECT_EQ(unlucky.logIn("unlucky@example.org"), 502) << "the failure was kept";
    for (int count = 0; count < MAILS; ++count) {
        const std::string address = fmt::format("ann-{}@example.org", count);
        const auto mail = mailTo(server, address, 20s);
        ASSERT_TRUE(mail) << address;
        const std::size_t link = mail->find(server.url());
        ASSERT_NE(link, std::string::npos);
        EXPECT_EQ(server.confirm(mail->substr(link, mail->find("\r\n", link) - link)), 200) << address;
        EXPECT_EQ(callers[count].logIn(address), 200);
    }
    EXPECT_EQ(server.mails().size(), static_cast<std::size_t>(MAILS));
}

TEST(Guests, OneNetworkAddressMakesOnlySoManyAndOnlyATrustedProxySaysWhichItIs) {
    constexpr int LIMIT = 3;
    const std::string limit = fmt::format("--guests-per-address={}", LIMIT);
    const auto newGuest = [](const SaveServer& server, const std::string& forwardedFor) {
        return http("PUT", server.url() + "/v1/players/" + tokens::newPlayerId(),
                    {"Authorization: Bearer " + tokens::newSecret(), "X-Forwarded-For: " + forwardedFor})
            .status;
    };

    const SaveServer proxied(SaveServer::Transport::Plain, {limit, TRUSTING_LOOPBACK});
    for (int count = 0; count < LIMIT; ++count) {
        EXPECT_EQ(newGuest(proxied, "192.0.2.1"), 200);
    }
    EXPECT_EQ(newGuest(proxied, "192.0.2.1"), 429);
    EXPECT_EQ(newGuest(proxied, "198.51.100.1, 192.0.2.1"), 429) << "only what the proxy added counts";
    EXPECT_EQ(newGuest(proxied, "192.0.2.1, 192.0.2.2"), 200);
    Caller known(proxied, "192.0.2.3");
    known.origin = "192.0.2.1";
    EXPECT_EQ(known.send("PUT", "").status, 200) << "a guest who is known already";

    for (int count = 0; count < LIMIT; ++count) {
        EXPECT_EQ(newGuest(proxied, fmt::format("2001:db8::{:x}", count + 1)), 200);
    }
    EXPECT_EQ(newGuest(proxied, "2001:db8::ffff:1"), 429) << "an IPv6 /64 is one network";
    EXPECT_EQ(newGuest(proxied, "2001:db8:0:1::1"), 200);

    const SaveServer direct(SaveServer::Transport::Plain, {limit});
    for (int count = 0; count < LIMIT; ++count) {
        EXPECT_EQ(newGuest(direct, fmt::format("192.0.2.{}", count)), 200);
    }
    EXPECT_EQ(newGuest(direct, "192.0.2.9"), 429) << "a forwarded address from anyone else is not believed";
}

/// Two devices of one player, who talk to the server directly.
class TwoDevices : public testing::Test {
protected:
    void SetUp() override {
        server.startMail();
        for (Caller* device : {&phone, &tablet}) {
            ASSERT_EQ(device->logIn("ann@example.org"), 202);
            ASSERT_EQ(server.confirm(server.lastLink()), 200);
            const HttpAnswer answer = device->send("POST", "/login", R"({"email":"ann@example.org"})");
            ASSERT_EQ(answer.status, 200);
            device->url =
                server.url() + "/v1/players/" + nlohmann::json::parse(answer.body)["player"].get<std::string>();
        }
    }

    SaveServer server;
    Caller phone{server};
    Caller tablet{server};
};

TEST_F(TwoDevices, ARequestSentAgainChangesNothingWhoeverWroteSince) {
    ASSERT_EQ(phone.send("PUT", SLOT, entity(1)).status, 200);
    ASSERT_EQ(tablet.send("DELETE", SLOT).status, 200);
    EXPECT_EQ(phone.again().status, 409);
    EXPECT_EQ(tablet.send("GET", SLOT).status, 404) << "the deleted save stays deleted";

    ASSERT_EQ(phone.send("DELETE", SLOT).status, 200);
    ASSERT_EQ(tablet.send("PUT", SLOT, entity(2)).status, 200);
    EXPECT_EQ(phone.again().status, 409);
    ASSERT_EQ(tablet.send("PUT", SLOT, entity(3)).status, 200);
    EXPECT_EQ(tablet.again().status, 200) << "a repeat of the stored write";
    EXPECT_EQ(phone.send("GET", SLOT).body, entity(3));
}

/// The game's own reads give up after 10 seconds.
constexpr auto PROMPT = 3s;

TEST(Stalls, ConnectionsThatSayNothingHoldUpNoSave) {
    constexpr auto AT_ONCE = 1s;
    const std::size_t limit = Reception::Limits{}.connectionsPerNetwork;
    allowManyFiles();
    const SaveServer server;
    Caller ann(server);
    const SilentConnections silent(server, 1000, "127.0.0.2");
    const SilentConnections tricklers(server, 300, "127.0.0.3", "PUT /v1/players/");
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(silent.countOpen(), limit) << "the rest are closed at once";
    EXPECT_LE(tricklers.countOpen(), limit);
    for (int round = 0; round < 3; ++round) {
        tricklers.trickle();
        EXPECT_LT(timeOf([&] { EXPECT_EQ(ann.send("PUT", SLOT, entity(round)).status, 200); }), AT_ONCE);
        EXPECT_LT(timeOf([&] { EXPECT_EQ(ann.send("GET", SLOT).body, entity(round)); }), AT_ONCE);
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(Caller(server).send("PUT", SLOT, entity(1)).status, 200) << "nobody is kept out for long";
}

TEST(Stalls, ATrustedProxysConnectionsAreCountedByTheNetworkThatItNames) {
    const std::size_t limit = Reception::Limits{}.connectionsPerNetwork;
    const SaveServer server(SaveServer::Transport::Plain, {TRUSTING_LOOPBACK});
    Caller ann(server, "198.51.100.1");
    const SilentConnections forMany(server, static_cast<int>(limit) + 8, "127.0.0.1");
    const SilentConnections forOne(server, static_cast<int>(limit) + 8, "127.0.0.1",
                                   "PUT /v1 HTTP/1.1\r\nX-Forwarded-For: 192.0.2.1\r\nContent-Length: 10\r\n\r\n");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(forMany.countOpen(), limit + 8) << "the proxy speaks for many networks";
    EXPECT_EQ(forOne.countOpen(), limit) << "but one of them is held to its limit";
    EXPECT_LT(timeOf([&] { EXPECT_EQ(ann.send("PUT", SLOT, entity(1)).status, 200); }), 1s);
}

TEST(Stalls, AHeadOrABodyThatTakesTooLongIsCutOff) {
    const SaveServer server;
    Caller ann(server);
    const std::string path = ann.url.substr(server.url().size()) + SLOT;
    const int slowHead = connectFrom(server, "127.0.0.2");
    const int slowBody = connectFrom(server, "127.0.0.3");
    const std::string head = fmt::format("PUT {} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                                         "Nightloom-Sequence: 9\r\nNightloom-Age: 0\r\nNightloom-Based-On: 0\r\n"
                                         "Content-Length: 1000\r\n\r\n",
                                         path, ann.secret);
    send(slowHead, "PUT / HTTP/1.1\r\nX: ", 20, MSG_NOSIGNAL);
    send(slowBody, head.data(), head.size(), MSG_NOSIGNAL);
    // Each waits less than any one read may, but the whole takes longer than a head or a body may.
    const auto start = std::chrono::steady_clock::now();
    std::map<int, std::chrono::milliseconds> closedAfter;
    while (closedAfter.size() < 2 && std::chrono::steady_clock::now() - start < 20s) {
        for (const int connection : {slowHead, slowBody}) {
            if (!closedAfter.contains(connection)) {
                send(connection, "x", 1, MSG_NOSIGNAL);
                if (isClosed(connection, 250ms)) {
                    closedAfter[connection] =
                        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
                }
            }
        }
    }
    const Reception::Limits limits;
    ASSERT_EQ(closedAfter.size(), 2U);
    EXPECT_LT(closedAfter[slowHead], limits.head + 1s);
    EXPECT_GT(closedAfter[slowBody], limits.body - 1s) << "a body is waited for";
    EXPECT_LT(closedAfter[slowBody], limits.body + 1s);
    close(slowHead);
    close(slowBody);
    EXPECT_EQ(ann.send("GET", SLOT).status, 404) << "the cut-off body was not stored";
}

TEST(Stalls, AHeadWithoutEndIsAnsweredBeforeItFillsTheMemory) {
    const SaveServer server;
    const auto answerAfter = [&](const std::string& line, std::size_t& sent) {
        const int connection = connectFrom(server, "127.0.0.2");
        std::string answer(64, '\0');
        send(connection, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
        pollfd polled{.fd = connection, .events = POLLIN};
        for (sent = 0; sent < 1024 * 1024 && poll(&polled, 1, 0) == 0; sent += line.size()) {
            if (send(connection, line.data(), line.size(), MSG_NOSIGNAL) < 0) {
                break;
            }
            poll(&polled, 1, 5);
        }
        const ssize_t got = recv(connection, answer.data(), answer.size(), 0);
        close(connection);
        return statusOf(answer.substr(0, std::max<ssize_t>(got, 0)));
    };
    std::size_t sent = 0;
    EXPECT_EQ(answerAfter("X-Long: " + std::string(8000, 'a') + "\r\n", sent), 431);
    EXPECT_LT(sent, 4 * RequestHead::MAX_BYTES);
    EXPECT_EQ(answerAfter("X-Many: a\r\n", sent), 431);
    EXPECT_LT(sent, 4 * RequestHead::MAX_BYTES);
}

TEST(Stalls, ASlowMailServerHoldsUpNoSave) {
    constexpr int DEVICES = 5;
    constexpr int MAILS_EACH = 8;
    SaveServer server;
    server.startMail(5s);
    Caller ann(server);
    std::deque<Caller> devices;
    for (int count = 0; count < DEVICES; ++count) {
        devices.emplace_back(server);
    }
    std::vector<std::thread> logIns;
    std::atomic<int> accepted = 0;
    for (int count = 0; count < DEVICES * MAILS_EACH; ++count) {
        logIns.emplace_back([&, count] {
            Caller device = devices.at(count % DEVICES);
            accepted += device.logIn(fmt::format("player-{}@example.org", count)) == 202 ? 1 : 0;
        });
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(timeOf([&] { EXPECT_EQ(ann.send("PUT", SLOT, entity(1)).status, 200); }), PROMPT);
    for (std::thread& logIn : logIns) {
        logIn.join();
    }
    EXPECT_EQ(accepted, DEVICES * MAILS_EACH);
    EXPECT_THAT(server.mails(1).at(0), HasSubstr("Delivered-To: player-")) << "the mails go later";
}

TEST(ServerProgram, UpgradesADatabaseMadeBeforeItKeptWritesGuestsAndMails) {
    SaveServer server;
    Caller ann(server);
    ASSERT_EQ(server.stop(), 0);
    SQLite::Database(server.database().string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE writes; DROP TABLE guests; DROP TABLE mails; DROP TABLE failed_mails");

    server.start();
    server.startMail();
    EXPECT_EQ(ann.send("PUT", SLOT, entity(1)).status, 200);
    EXPECT_EQ(ann.again().status, 200);
    EXPECT_EQ(Caller(server).send("GET", SLOT).status, 404);
    EXPECT_EQ(ann.logIn("ann@example.org"), 202);
    EXPECT_TRUE(mailTo(server, "ann@example.org", 10s));
}

TEST(ServerProgram, RefusesToStartOnBadSettingsAndSaysWhy) {
    const SaveServer running;
    const TemporaryFolder folder;
    const std::string damaged = folder.path() / "damaged.db";
    writeFile(damaged, std::string(5000, 'x'));
    const std::string empty = folder.path() / "empty.db";
    writeFile(empty, "");

    struct Case {
        std::string flag, value, complaint;
    };
    const Case cases[] = {
        {"--db", damaged, damaged},
        {"--db", empty, empty},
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
    EXPECT_EQ(std::filesystem::file_size(empty), 0U);
}

} // namespace
} // namespace nl
