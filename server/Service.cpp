#include "server/Service.h"

#include "platform/backend/Curl.h"
#include "server/ConnectionThreads.h"
#include "server/Endpoints.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

namespace nl {
namespace {

/// Connections served at once. A connection that says nothing costs its thread only for `FIRST_WORD_LIMIT`, so a burst
/// of them leaves threads for those that speak.
constexpr std::size_t THREADS = 256;
constexpr int FIRST_WORD_LIMIT_SECONDS = 2;
constexpr int READ_LIMIT_SECONDS = 5; ///< For each part of a request, once it has begun.

std::unique_ptr<httplib::Server> makeServer(const ServiceSettings& settings) {
    if (settings.certificate.empty() && settings.privateKey.empty()) {
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(settings.certificate.c_str(), settings.privateKey.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(
            fmt::format("{} and {} are no usable certificate and key", settings.certificate, settings.privateKey));
    }
    return server;
}

} // namespace

Service::Service(const ServiceSettings& settings) {
    if (!isSafeWebUrl(settings.publicUrl)) {
        throw std::runtime_error("the public address must begin with https:// (or http:// on loopback)");
    }
    server_ = makeServer(settings);
    endpoints_ = std::make_unique<Endpoints>(settings);
    endpoints_->attachTo(*server_);
    server_->new_task_queue = [] { return new ConnectionThreads(THREADS); };
    server_->set_keep_alive_max_count(1); // An idle connection would hold a thread.
    server_->set_keep_alive_timeout(FIRST_WORD_LIMIT_SECONDS);
    server_->set_read_timeout(READ_LIMIT_SECONDS);
    server_->set_tcp_nodelay(true);
    bind(settings);

    thread_ = std::thread([this] {
        server_->listen_after_bind();
        ended_ = true;
    });
    // A server cannot be stopped before it runs.
    while (!server_->is_running() && !ended_) {
        std::this_thread::yield();
    }
}

Service::~Service() {
    server_->stop();
    thread_.join();
}

void Service::bind(const ServiceSettings& settings) {
    // The library's own options would let a second server share the port unnoticed.
    const auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
    server_->set_socket_options([listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    if (settings.port == 0) {
        port_ = server_->bind_to_any_port(settings.host);
    } else if (server_->bind_to_port(settings.host, settings.port)) {
        port_ = settings.port;
    }
    if (port_ <= 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    }
    // The library lets only five connections wait, and drops the rest of a burst.
    ::listen(*listener, SOMAXCONN);
}

} // namespace nl
