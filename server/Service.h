#pragma once

#include "server/Mailer.h"
#include "server/ServiceStore.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace nl {

class Endpoints;
class Reception;

struct ServiceSettings {
    std::string host{};
    int port = 0; ///< 0: any that is free.
    std::string database{};
    std::string publicUrl{}; ///< How players reach the service; the mailed links begin with it.
    MailSettings mail{};
    std::string certificate{}; ///< With `privateKey`, PEM files that turn TLS on.
    std::string privateKey{};
    std::string gameId{}; ///< With `gameKey`, turns away other games when set. Neither grants anything.
    std::string gameKey{};
    /// The address of a proxy whose `X-Forwarded-For` tells where its requests come from. No other is believed.
    std::string trustedProxy{};
    int guestsPerOrigin = ServiceStore::DEFAULT_GUESTS_PER_ORIGIN; ///< New players per network address per hour.
};

/// The save service. It serves, on threads of its own, for as long as it lives.
class Service {
public:
    /// Throws, with a message for the operator, when it cannot start.
    explicit Service(const ServiceSettings& settings);
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    /// Lets the running requests finish.
    ~Service();

    int port() const { return port_; }

private:
    std::unique_ptr<Endpoints> endpoints_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<Reception> reception_; // Last, as it calls into the rest.
    int port_ = 0;
};

} // namespace nl
