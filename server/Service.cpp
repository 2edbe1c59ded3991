/*
 * Starts the save service by joining routing, TLS and a listening socket. The constructor checks
 * the settings, attaches the endpoints to the router and only then opens the port, so a failure in
 * the earlier steps leaves no socket open. Requests then travel from `Reception` through a
 * callback into the router, which runs the handlers. Failures in setup surface as exceptions.
 */
#include "server/Service.h"

#include "platform/backend/Curl.h"
#include "platform/backend/Protocol.h"
#include "server/Endpoints.h"
#include "server/Reception.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace nl {
namespace {

/// The library's routing and answers, given requests that have come whole.
class Router : public httplib::Server {
public:
    void serve(httplib::Stream& request) {
        // The library demands this out-parameter, but its result is dropped: the `true` below
        // already tells it to treat the connection as one that closes after this answer.
        bool closed = true;
        process_request(request, true, closed, nullptr);
    }
};

using Tls = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

Tls makeTls(const ServiceSettings& settings) {
    // With neither path set, the result is a null context. With just one set, loading fails below
    // and throws.
    if (settings.certificate.empty() && settings.privateKey.empty()) {
        return {nullptr, SSL_CTX_free};
    }
    Tls tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (tls == nullptr || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls.get(), settings.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), settings.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1) {
        throw std::runtime_error(
            fmt::format("{} and {} are no usable certificate and key", settings.certificate, settings.privateKey));
    }
    return tls;
}

/// A listening socket. The library's own options would let a second server share the port unnoticed.
int listenOn(const ServiceSettings& settings, int& port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string service = std::to_string(settings.port);
    if (getaddrinfo(settings.host.c_str(), service.c_str(), &hints, &found) == 0) {
        for (const addrinfo* each = found; each != nullptr; each = each->ai_next) {
            // A failed `socket` gives -1, which `setsockopt` merely rejects; the check of
            // `listener` below then moves on to the next address found.
            const int listener = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
            const int yes = 1;
            setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            sockaddr_storage bound{};
            socklen_t size = sizeof bound;
            if (listener >= 0 && ::bind(listener, each->ai_addr, each->ai_addrlen) == 0 &&
                ::listen(listener, SOMAXCONN) == 0 &&
                getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
                freeaddrinfo(found);
                // Asking the socket matters when the configured port is 0: the system picks one,
                // say 49152, and `port` receives that number in host byte order.
                port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                         : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
                return listener;
            }
            if (listener >= 0) {
                ::close(listener);
            }
        }
        freeaddrinfo(found);
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
}

} // namespace

Service::Service(const ServiceSettings& settings) {
    if (!isSafeWebUrl(settings.publicUrl)) {
        throw std::runtime_error("the public address must begin with https:// (or http:// on loopback)");
    }
    std::signal(SIGPIPE, SIG_IGN); // A client that leaves while it is answered ends only its own answer.
    Tls tls = makeTls(settings);
    auto router = std::make_unique<Router>();
    endpoints_ = std::make_unique<Endpoints>(settings);
    endpoints_->attachTo(*router);
    const int listener = listenOn(settings, port_);
    // Taken before the move, yet still valid after it: moving a `unique_ptr` leaves the object
    // where it is. The callback may use it for as long as `server_` lives.
    Router& routing = *router;
    server_ = std::move(router);
    reception_ = std::make_unique<Reception>(listener, tls.release(), settings.trustedProxy,
                                             Reception::Limits{.maxBody = protocol::MAX_ENTITY_BYTES},
                                             [&routing](ReceivedRequest& request) { routing.serve(request); });
}

// Defined here because the header only forward-declares the types its `unique_ptr` members must
// delete. Members go in reverse order of declaration: `reception_`, then `server_`, then
// `endpoints_`.
Service::~Service() = default;

} // namespace nl
