#include "tools/bench/SaveBench.h"

#include "platform/backend/Backend.h"
#include "platform/runtime/Files.h"
#include "server/Service.h"
#include "server/ServiceStore.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <optional>
#include <thread>

namespace nl {
namespace {

constexpr auto TYPE = "Savegame";
constexpr int SLOTS = 6;
constexpr std::size_t DOCUMENT_BYTES = 8 * 1024;

/// A device that remembers what it was told is saved.
class Client {
public:
    Client(const std::filesystem::path& home, const std::string& url) : backend_({.home = home, .serverUrl = url}) {}

    void saveEverySlot(int round) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            const std::string id = fmt::format("{}-{}", backend_.currentPlayer().id, slot);
            const std::string fields =
                fmt::format(R"({{"id":"{}","round":{},"data":"{}"}})", id, round, std::string(DOCUMENT_BYTES, 'x'));
            backend_.save(TYPE, id, fields, [this, id, fields](bool onDisk) {
                if (onDisk) {
                    acknowledged_[id] = fields;
                }
            });
        }
    }

    /// Returns how many saves were acknowledged.
    std::size_t finish() {
        acknowledged_.clear();
        backend_.settle();
        backend_.dispatch();
        return acknowledged_.size();
    }

    std::size_t countMissingFrom(ServiceStore& store) const {
        std::size_t missing = 0;
        for (const auto& [id, fields] : acknowledged_) {
            if (store.read({backend_.currentPlayer().id, TYPE, id}).fields != fields) {
                ++missing;
            }
        }
        return missing;
    }

private:
    Backend backend_;
    std::map<std::string, std::string> acknowledged_;
};

int connectFrom(const char* source, int port) {
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &from.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (bind(connection, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
        close(connection);
        return -1; // Tried again in the next round.
    }
    return connection;
}

/// While it lives, strangers at other loopback addresses hold connections that say nothing, trickle a byte now and
/// then, or send a head that never ends, and open them again as the service closes them. It stops by itself after
/// `LIMIT` at the latest.
class Attack {
public:
    static constexpr auto LIMIT = std::chrono::minutes(5);

    explicit Attack(int port) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max; // Both ends of every connection are in this process.
        setrlimit(RLIMIT_NOFILE, &files);
        thread_ = std::thread([this, port] { run(port); });
    }
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;
    ~Attack() {
        stop_ = true;
        thread_.join();
    }

private:
    void run(int port) {
        struct Kind {
            const char* source;
            int count;
            std::string line; ///< Sent every round; none for silence.
        };
        const Kind kinds[] = {{"127.0.0.2", 1000, ""},
                              {"127.0.0.3", 300, "x"},
                              {"127.0.0.4", 20, "X-Long: " + std::string(8000, 'a') + "\r\n"}};
        std::vector<std::pair<const Kind*, int>> connections;
        const auto start = std::chrono::steady_clock::now();
        while (!stop_ && std::chrono::steady_clock::now() - start < LIMIT) {
            // Those that the service closed are opened again.
            for (auto& [kind, connection] : connections) {
                char byte = 0;
                if (recv(connection, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0 ||
                    (!kind->line.empty() &&
                     send(connection, kind->line.data(), kind->line.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 &&
                     errno != EAGAIN)) {
                    close(connection);
                    connection = connectFrom(kind->source, port);
                    send(connection, "GET / HTTP/1.1\r\n", 16, MSG_DONTWAIT | MSG_NOSIGNAL);
                }
            }
            for (const Kind& kind : kinds) {
                while (std::ranges::count_if(connections, [&](const auto& each) { return each.first == &kind; }) <
                       kind.count) {
                    connections.emplace_back(&kind, connectFrom(kind.source, port));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        for (const auto& [kind, connection] : connections) {
            close(connection);
        }
    }

    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

void runSaves(benchmark::State& state, bool attacked) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.path() / "server.db";
    const Service service({.host = "127.0.0.1",
                           .database = database,
                           .publicUrl = "https://example.org",
                           .mail = {.smtpUrl = "smtp://127.0.0.1", .from = "saves@example.org"},
                           // Every client is a new player from one network address.
                           .guestsPerOrigin = static_cast<int>(state.range(0))});
    ServiceStore stored(database);
    std::deque<Client> clients;
    for (int index = 0; index < state.range(0); ++index) {
        clients.emplace_back(folder.path() / std::to_string(index), fmt::format("http://127.0.0.1:{}", service.port()));
    }
    std::optional<Attack> attack;
    if (attacked) {
        attack.emplace(service.port());
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    int round = 0;
    std::size_t saves = 0;
    std::size_t lost = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++round;
        for (Client& client : clients) {
            client.saveEverySlot(round);
        }
        for (Client& client : clients) {
            saves += client.finish();
        }
        state.PauseTiming();
        for (const Client& client : clients) {
            lost += client.countMissingFrom(stored);
        }
        state.ResumeTiming();
    }
    state.counters["saves"] = static_cast<double>(saves);
    state.counters["rate"] = benchmark::Counter(static_cast<double>(saves), benchmark::Counter::kIsRate);
    state.counters["lost"] = static_cast<double>(lost);
    if (lost != 0 || saves != clients.size() * SLOTS * round) {
        state.SkipWithError("a save failed, or was acknowledged and did not reach the service");
    }
}

} // namespace

void benchmarkConcurrentSaves(benchmark::State& state) {
    runSaves(state, false);
}

void benchmarkConcurrentSavesUnderAttack(benchmark::State& state) {
    runSaves(state, true);
}

} // namespace nl
