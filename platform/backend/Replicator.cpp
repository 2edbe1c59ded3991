/*
 * Runs deliveries, fetches and log-ins as tasks on one worker, which is why the retry and outage
 * fields need no lock. A delivery reads the queue from the store, sends each entity over the link
 * and marks in the store what the server answered. A failed delivery posts a delayed copy of
 * itself, and ordinary deliveries hold off until that has run. The time of the last outage is
 * shared by all tasks, so that one silent request spares the others their wait.
 */
#include "platform/backend/Replicator.h"

#include "platform/backend/Tokens.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace nl {
namespace {

constexpr std::chrono::milliseconds FIRST_BACK_OFF{250};
constexpr std::chrono::milliseconds LONGEST_BACK_OFF{60'000};
constexpr std::chrono::milliseconds CLOSING_GRACE{1500};

/// Runs a step that uses the disk. When that fails, the queue is still there and the step can be tried again.
template <class Result, class Step>
Result attempt(Result onFailure, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Log::error("The save store failed: {}", error.what());
        return onFailure;
    }
}

// Parsing without exceptions gives a discarded value for bad JSON, and find() on anything but an
// object gives end(), so a portal page yields "" here, which isPlayerId then refuses.
std::string playerIdIn(const std::string& body) {
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    const auto id = answer.find("player");
    return id != answer.end() && id->is_string() ? id->get<std::string>() : "";
}

} // namespace

Replicator::Replicator(const BackendSettings& settings, LocalStore& store)
    : store_(store), link_(settings, store.identity()) {
    deliver();
}

Replicator::~Replicator() {
    worker_.waitUntilIdle(Worker::now() + CLOSING_GRACE);
    // Without this, the worker's destructor could be held up by a request that runs to its full
    // time-out.
    link_.abort();
}

void Replicator::deliver() {
    worker_.post([this] {
        // Tested inside the task, not by the caller, because the flag belongs to the worker's
        // thread.
        if (!retryPending_) {
            deliverOrRetry();
        }
    });
}

void Replicator::refresh(const EntityKey& key, std::function<void(bool)> done) {
    // A screen asks for several entities at once; when the server is silent, they share one time-out.
    worker_.post([this, key, done = std::move(done), asked = Worker::now()] {
        if (!wasUnreachableSince(asked)) {
            deliverOrRetry();
        }
        done(!wasUnreachableSince(asked) && attempt(false, [&] { return fetch(key); }));
        // The merge may have put the copy back in the queue, when the server turned out to be
        // behind it.
        deliver();
    });
}

void Replicator::logIn(const std::string& address, std::function<void(LoginResult, const Player&)> done) {
    worker_.post([this, address, done = std::move(done)] {
        Player player;
        const LoginResult result = attempt(LoginResult::Failed, [&] { return attemptLogin(address, player); });
        if (result == LoginResult::LoggedIn) {
            deliverOrRetry(); // The player may turn to another device next.
        }
        done(result, player);
    });
}

void Replicator::deliverOrRetry() {
    if (attempt(false, [this] { return deliverQueue(); })) {
        backOff_ = {};
    } else if (!retryPending_) {
        // Doubling starts from zero, which the clamp lifts to 250 ms; then come 500, 1000 and so
        // on up to 32000, and 64000 is cut to 60000. A failure while a retry is already pending
        // neither lengthens the wait nor posts a second retry.
        backOff_ = std::clamp(backOff_ * 2, FIRST_BACK_OFF, LONGEST_BACK_OFF);
        retryPending_ = true;
        const auto retry = [this] {
            retryPending_ = false;
            deliverOrRetry();
        };
        worker_.post(retry, backOff_);
    }
}

bool Replicator::deliverQueue() {
    const Worker::Time started = Worker::now();
    bool allDelivered = true;
    for (const EntityKey& key : store_.queue()) {
        if (!deliverOne(key)) {
            allDelivered = false;
        }
        // A write that the server refuses stays queued but must not hold up the others; an outage stops them all.
        if (wasUnreachableSince(started)) {
            break;
        }
    }
    return allDelivered;
}

bool Replicator::deliverOne(const EntityKey& key) {
    // Read just before sending, so that the age is current and a write made since the queue was
    // listed goes out in its newest form.
    const LocalEntity entity = store_.read(key).value();
    const ServerLink::Reply reply = link_.put(key, entity);
    const bool accepted = reply.status == protocol::OK;
    if (!reply.stamp || (!accepted && reply.status != protocol::CONFLICT)) {
        noteFailure("A save waits for the server", reply);
        return false;
    }
    // A conflict also counts as delivered, but passes no stamp, so that the next fetch replaces
    // the copy. The sequence is that of the write just sent; if a newer one was saved during the
    // request, the row stays queued.
    store_.markDelivered(key, entity.order.sequence, accepted ? reply.stamp : std::nullopt);
    return true;
}

bool Replicator::fetch(const EntityKey& key) {
    const ServerLink::Reply reply = link_.get(key);
    const bool found = reply.status == protocol::OK && protocol::isEntity(reply.body);
    // A "not found" that bears a stamp is real news and is merged as a deletion. Without the stamp
    // it could come from a proxy, and must not wipe a save.
    if (!reply.stamp || (!found && reply.status != protocol::NOT_FOUND)) {
        noteFailure("A save could not be read from the server", reply);
        return false;
    }
    store_.merge(key, {.fields = found ? std::optional(reply.body) : std::nullopt, .stamp = *reply.stamp});
    return true;
}

LoginResult Replicator::attemptLogin(const std::string& address, Player& player) {
    const ServerLink::Reply reply = link_.logIn(store_.currentPlayer().id, address);
    if (reply.status == protocol::MAIL_SENT) {
        return LoginResult::ConfirmationSent;
    }
    const std::string id = playerIdIn(reply.body);
    if (reply.status != protocol::OK || !tokens::isPlayerId(id)) {
        noteFailure("Log-in failed", reply);
        return LoginResult::Failed;
    }
    // Stored before `player` is filled in: if the disk fails here, the caller gets Failed and an
    // untouched player.
    store_.setLoggedIn(id);
    player = {id, AuthenticationType::Email};
    return LoginResult::LoggedIn;
}

void Replicator::noteFailure(const char* what, const ServerLink::Reply& reply) {
    Log::info("{}: {}", what, reply.describe());
    // A refusal such as 403 shows that the server is there, so it does not count as an outage.
    if (!reply.reached() || reply.status >= protocol::SERVER_ERROR) {
        lastUnreachable_ = Worker::now();
    }
}

} // namespace nl
