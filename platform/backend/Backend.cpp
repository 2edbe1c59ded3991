/*
 * Answers the game's save, load and log-in requests without making it wait. A request leaves its
 * handler with a ticket box on the calling thread and posts a job to the disk worker, which uses
 * the store and, if a server is set, hands over to the replicator. Results come back as tasks in
 * `answers_`, the queue that `answersMutex_` guards, and `dispatch` runs them on the caller's
 * thread. The ticket boxes and `player_` have no lock, so they may be touched only on that thread.
 */
#include "platform/backend/Backend.h"

#include "platform/backend/Replicator.h"
#include "platform/runtime/Log.h"

#include <deque>

namespace nl {
namespace {

constexpr std::chrono::seconds SETTLE_LIMIT{45};

/// Carries answers from the workers to the main thread. Handlers never leave the main thread, since they may own
/// things that must not be destroyed anywhere else; the workers hold only a ticket.
template <class... Answer>
class Tickets {
public:
    using Handler = std::function<void(Answer...)>;

    int issue(Handler handler) {
        handlers_.emplace(++lastTicket_, std::move(handler));
        return lastTicket_;
    }

    void redeem(int ticket, Answer... answer) {
        // The handler leaves the map before it runs, so it can make new requests, and it is
        // destroyed here, on the main thread. A ticket must be redeemed just once, as a second try
        // would find no entry. An empty handler, the default for a save, is dropped without a
        // call.
        if (const Handler handler = std::move(handlers_.extract(ticket).mapped())) {
            handler(answer...);
        }
    }

private:
    std::map<int, Handler> handlers_;
    int lastTicket_ = 0;
};

bool isWellNamed(const EntityKey& key) {
    return protocol::isName(key.type) && protocol::isName(key.id);
}

} // namespace

/// Every request passes through the disk worker first, which keeps them in order: a read sees the saves before it.
class Backend::Parts {
public:
    explicit Parts(const BackendSettings& settings)
        : store_(settings.home), player_(store_.currentPlayer()),
          replicator_(settings.serverUrl.empty() ? nullptr : std::make_unique<Replicator>(settings, store_)) {}

    const Player& player() const { return player_; }

    void write(EntityKey key, std::optional<std::string> fields, WriteHandler done) {
        const int ticket = writes_.issue(std::move(done));
        disk_.post([this, ticket, key = std::move(key), fields = std::move(fields)] {
            const bool onDisk = writeToDisk(key, fields);
            // The answer is queued before the replicator is told, so it speaks for the disk alone
            // and does not depend on the server.
            answer([this, ticket, onDisk] { writes_.redeem(ticket, onDisk); });
            if (onDisk && replicator_) {
                replicator_->deliver();
            }
        });
    }

    void load(const EntityKey& key, LoadHandler done) {
        // No other device can write a guest's entities, so this one knows all that there is.
        const bool onlyDevice = player_.isGuest() || !replicator_;
        const auto finish = [this, key, onlyDevice, ticket = loads_.issue(std::move(done))](bool fresh) {
            // The capture reads the store as soon as `finish` is called, so `dispatch` only hands
            // over a ready result.
            answer([this, ticket, result = readFromDisk(key, fresh || onlyDevice)] { loads_.redeem(ticket, result); });
        };
        disk_.post([this, key, finish] {
            if (replicator_ && isWellNamed(key)) {
                replicator_->refresh(key, finish);
            } else {
                // A badly named key is refused by `writeToDisk`, so finding nothing under it is a
                // sure answer even with a server.
                finish(true);
            }
        });
    }

    void logIn(const std::string& address, LoginHandler done) {
        const auto finish = [this, ticket = logins_.issue(std::move(done))](LoginResult result, const Player& player) {
            answer([this, ticket, result, player] {
                if (result == LoginResult::LoggedIn) {
                    // The player changes inside the answer, on the dispatching thread, and before
                    // the handler runs, which therefore sees the new player.
                    player_ = player;
                }
                logins_.redeem(ticket, result);
            });
        };
        if (!replicator_) {
            Log::info("Log-in failed: no save server is set (see --server)");
            // Even this immediate failure goes through the queue, so the handler never runs inside
            // the call to `logIn`.
            finish(LoginResult::Failed, {});
            return;
        }
        disk_.post([this, address, finish] { replicator_->logIn(address, finish); });
    }

    void dispatch() {
        std::deque<Worker::Task> arrived;
        {
            const std::scoped_lock lock(answersMutex_);
            // Takes the whole queue and frees the lock before running anything: a handler may make
            // a request that queues an answer at once, which would lock the mutex again. Such an
            // answer waits for the next `dispatch`.
            arrived.swap(answers_);
        }
        for (const Worker::Task& run : arrived) {
            run();
        }
    }

    void settle() {
        const Worker::Time deadline = Worker::now() + SETTLE_LIMIT;
        // The disk comes first because its jobs feed the replicator. Both share one deadline: if
        // the disk takes 10 of the 45 seconds, 35 are left.
        disk_.waitUntilIdle(deadline);
        if (replicator_) {
            replicator_->waitUntilIdle(deadline);
        }
    }

private:
    void answer(Worker::Task task) {
        const std::scoped_lock lock(answersMutex_);
        answers_.push_back(std::move(task));
    }

    bool writeToDisk(const EntityKey& key, const std::optional<std::string>& fields) {
        // No fields means a removal, which has no entity to check.
        if (!isWellNamed(key) || (fields && !protocol::isEntity(*fields))) {
            Log::error("{} {} could not be written: it is misnamed, too large or no JSON object", key.type, key.id);
            return false;
        }
        try {
            store_.write(key, fields);
            // An exception is turned into false, so that the job goes on to queue its answer.
            return true;
        } catch (const std::exception& error) {
            Log::error("{} {} could not be written: {}", key.type, key.id, error.what());
            return false;
        }
    }

    /// Unless the store is `upToDate`, finding nothing in it proves nothing: another device may have saved.
    LoadResult readFromDisk(const EntityKey& key, bool upToDate) {
        try {
            const std::optional<LocalEntity> entity = store_.read(key);
            if (entity && entity->fields) {
                return {LoadStatus::Found, *entity->fields};
            }
            // An entry without fields marks a removal. While it is queued, this device knows the
            // entity is gone, even if the server was not reached; with no entry and no fresh
            // answer, the result is `CouldNotTell`.
            const bool justDeleted = entity && entity->queued;
            return {upToDate || justDeleted ? LoadStatus::NoSuchEntity : LoadStatus::CouldNotTell};
        } catch (const std::exception& error) {
            Log::error("{} {} could not be read: {}", key.type, key.id, error.what());
            return {LoadStatus::CouldNotTell};
        }
    }

    LocalStore store_;
    Player player_;
    Tickets<bool> writes_;
    Tickets<const LoadResult&> loads_;
    Tickets<LoginResult> logins_;
    std::mutex answersMutex_;
    std::deque<Worker::Task> answers_;
    // The threads come last, so that they stop first: the disk worker, then the replicator that it feeds.
    std::unique_ptr<Replicator> replicator_;
    Worker disk_;
};

Backend::Backend(const BackendSettings& settings) : parts_(std::make_unique<Parts>(settings)) {}

// Defaulted here, where `Parts` is complete, as `unique_ptr` needs that to destroy it.
Backend::~Backend() = default;

const Player& Backend::currentPlayer() const {
    return parts_->player();
}

void Backend::save(const std::string& type, const std::string& id, std::string fields, WriteHandler done) {
    // The key takes the player's id now, so a log-in that is answered later does not move this
    // save to another player.
    parts_->write({currentPlayer().id, type, id}, std::move(fields), std::move(done));
}

void Backend::remove(const std::string& type, const std::string& id, WriteHandler done) {
    parts_->write({currentPlayer().id, type, id}, std::nullopt, std::move(done));
}

void Backend::load(const std::string& type, const std::string& id, LoadHandler done) {
    parts_->load({currentPlayer().id, type, id}, std::move(done));
}

void Backend::logIn(const std::string& address, LoginHandler done) {
    parts_->logIn(address, std::move(done));
}

void Backend::dispatch() {
    parts_->dispatch();
}

void Backend::settle() {
    parts_->settle();
}

} // namespace nl
