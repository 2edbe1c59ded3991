#pragma once

#include "platform/backend/LocalStore.h"

#include <atomic>
#include <chrono>

namespace nl {

/// The requests that a device makes of the save service. Each one blocks until it is answered or times out.
class ServerLink {
public:
    struct Reply {
        int status = 0;     ///< 0 when the server was not reached.
        std::string body{}; ///< Or why it was not reached.
        /// Only the service itself sends this, which tells its answers from those of a proxy or a portal page.
        std::optional<std::int64_t> stamp{};

        bool reached() const { return status != 0; }
        /// One line for the log.
        std::string describe() const;
    };

    /// Throws when the server's address is not a safe one.
    ServerLink(BackendSettings settings, DeviceIdentity identity);

    Reply get(const EntityKey& key);
    Reply put(const EntityKey& key, const LocalEntity& entity);
    Reply logIn(const std::string& player, const std::string& address);

    /// Makes the running request and all later ones fail soon. Safe to call from another thread.
    void abort() { aborted_ = true; }

private:
    struct Request {
        const char* method;
        std::string player;
        std::string path{};
        std::vector<std::string> headers{};
        std::string body{};
        std::chrono::seconds timeout{10};
    };

    Reply send(const Request& request);
    Reply transfer(const Request& request);

    BackendSettings settings_;
    DeviceIdentity identity_;
    std::atomic<bool> aborted_ = false;
};

} // namespace nl
