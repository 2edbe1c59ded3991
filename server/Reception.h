#pragma once

#include "server/ConnectionThreads.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace nl {

/// One whole request, read before any handler runs, and the connection that its answer goes back on.
class ReceivedRequest : public httplib::Stream {
public:
    ReceivedRequest(int socket, SSL* tls, std::string bytes, std::string peer, int peerPort);
    ReceivedRequest(const ReceivedRequest&) = delete;
    ReceivedRequest& operator=(const ReceivedRequest&) = delete;
    ~ReceivedRequest() override;

    bool is_readable() const override { return read_ < bytes_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    /// None: the library would only test it against the bound of `select`, which no read here uses.
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    int socket_;
    SSL* tls_;
    std::string bytes_;
    std::size_t read_ = 0;
    std::string peer_;
    int peerPort_;
};

/// Takes connections in and reads each one's request whole, on one thread that waits on all of them at once, before a
/// handler's thread is given to it. It bounds what a stranger can hold: the connections of one network, the size of
/// a head, and the time that a head and then a body may take from their first byte.
class Reception {
public:
    struct Limits {
        std::size_t connectionsPerNetwork = 32;
        std::size_t connections = 4096;
        std::size_t handlers = 32;                 ///< Threads for whole requests.
        std::chrono::milliseconds firstWord{2000}; ///< From the connection, or the end of its TLS handshake.
        std::chrono::milliseconds head{5000};      ///< From the head's first byte, a TLS handshake included.
        std::chrono::milliseconds body{5000};      ///< From the end of the head.
        std::size_t maxBody = 0;
    };
    using Handler = std::function<void(ReceivedRequest&)>;

    /// Serves `listener`, which must be listening, with TLS when `tls` is given; takes both over. Connections from
    /// `trustedProxy` are counted by the network that its `X-Forwarded-For` names, once their head has come.
    Reception(int listener, SSL_CTX* tls, std::string trustedProxy, Limits limits, Handler handler);
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;
    /// Drops the connections whose requests have not come whole, and lets the handlers finish.
    ~Reception();

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
    ConnectionThreads handlers_;
    Handler handler_;
    std::thread thread_;
};

} // namespace nl
