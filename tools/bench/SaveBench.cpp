#include "tools/bench/SaveBench.h"

#include "platform/backend/Backend.h"
#include "platform/runtime/Files.h"
#include "server/Service.h"
#include "server/ServiceStore.h"

#include <fmt/core.h>

#include <deque>
#include <map>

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

} // namespace

void benchmarkConcurrentSaves(benchmark::State& state) {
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

} // namespace nl
