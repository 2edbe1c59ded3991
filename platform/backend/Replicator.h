#pragma once

#include "platform/backend/ServerLink.h"
#include "platform/backend/Worker.h"

namespace nl {

/// Keeps the local store in step with the server, on a thread of its own: it delivers the queue, with back-off, and
/// fetches entities. The handlers are called on that thread.
class Replicator {
public:
    /// Starts by delivering what an earlier run left in the queue.
    Replicator(const BackendSettings& settings, LocalStore& store);
    /// Gives the queue a moment to go out; the rest waits on the disk for the next run.
    ~Replicator();

    /// Sends the queue now, unless a failed attempt is being waited out.
    void deliver();
    /// Brings the store's copy of the entity up to date, and tells whether the server gave its word.
    void refresh(const EntityKey& key, std::function<void(bool fresh)> done);
    /// On success the store holds the new current player.
    void logIn(const std::string& address, std::function<void(LoginResult, const Player&)> done);

    void waitUntilIdle(Worker::Time deadline) { worker_.waitUntilIdle(deadline); }

private:
    void deliverOrRetry();
    bool deliverQueue();
    bool deliverOne(const EntityKey& key);
    bool fetch(const EntityKey& key);
    LoginResult attemptLogin(const std::string& address, Player& player);
    void noteFailure(const char* what, const ServerLink::Reply& reply);
    bool wasUnreachableSince(Worker::Time time) const { return lastUnreachable_ >= time; }

    LocalStore& store_;
    ServerLink link_;
    Worker::Time lastUnreachable_ = Worker::Time::min();
    std::chrono::milliseconds backOff_{};
    bool retryPending_ = false;
    Worker worker_; // Last, so that it stops before anything that its tasks use goes.
};

} // namespace nl
