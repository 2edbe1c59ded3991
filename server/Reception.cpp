/*
 * Accepts connections and collects each one's request on a single thread, then gives whole
 * requests to a pool of handler threads. Loop::run() polls all sockets; advance() takes a
 * connection through its stages, and onHead() decides from the parsed head how many bytes are
 * still to come. A whole request leaves the loop as a ReceivedRequest, which owns the socket from
 * then on and answers the handler's reads from memory. The lists and counts in Loop have no lock,
 * since only its thread touches them while it runs; stop() reaches it through an eventfd.
 */
#include "server/Reception.h"

#include "platform/runtime/Log.h"
#include "server/RequestHead.h"

#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <mutex>

namespace nl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto DRAIN_LIMIT = std::chrono::seconds(1);
constexpr int WRITE_LIMIT_SECONDS = 5;
// Used while draining; the reads of a head or a body ask for just what these may still take.
constexpr std::size_t READ_BLOCK = 16 * 1024;
// Bounds one round of accepting, so that a burst of newcomers cannot keep the loop from the
// connections it already has. What is left in the backlog makes the next poll return at once.
constexpr int ACCEPTS_A_ROUND = 256;

// The numeric flags keep this from asking a name server, which would hold up every connection on
// the loop's thread. Gives an empty name and port 0 on failure.
std::pair<std::string, int> nameOf(const sockaddr_storage& address, socklen_t size) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host.data(), host.size(), port.data(),
                    port.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return {"", 0};
    }
    return {host.data(), std::atoi(port.data())};
}

// The loop needs sockets that never block, but a handler writes its answer in plain blocking
// calls. The time limits keep a client that stops reading from holding a handler's thread in one
// call for good.
void makeBlocking(int socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    const timeval limit{.tv_sec = WRITE_LIMIT_SECONDS};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

/// Writes on the connection, through TLS when it has it; what was written, or -1.
ssize_t sendOn(int socket, SSL* tls, const char* data, std::size_t size) {
    if (tls != nullptr) {
        // SSL_write takes its size as an int, so a larger block is cut to what fits and the caller
        // learns from the result how much went.
        const int written = SSL_write(tls, data, static_cast<int>(std::min<std::size_t>(size, INT32_MAX)));
        return written > 0 ? written : -1;
    }
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE,
    // which by default ends the process.
    return ::send(socket, data, size, MSG_NOSIGNAL);
}

// `text` goes into the JSON unescaped, so it must hold no quotes, backslashes or control
// characters.
std::string answer(int status, const char* reason, const char* text) {
    const std::string body = fmt::format(R"({{"error":"{}"}})", text);
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                       "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
                       status, reason, body.size(), body);
}

} // namespace

// Takes over the socket and the TLS state, which the destructor releases. Whoever passes them in
// must not close them as well.
ReceivedRequest::ReceivedRequest(int socket, SSL* tls, std::string bytes, std::string peer, int peerPort)
    : socket_(socket), tls_(tls), bytes_(std::move(bytes)), peer_(std::move(peer)), peerPort_(peerPort) {}

ReceivedRequest::~ReceivedRequest() {
    if (tls_ != nullptr) {
        // Sends the TLS closing notice, by which the client can tell a finished answer from one
        // cut off. It has to go before the socket is shut for writing.
        SSL_shutdown(tls_);
        SSL_free(tls_);
    }
    ::shutdown(socket_, SHUT_WR);
    ::close(socket_);
}

// Serves the bytes that the loop collected and never touches the socket. With 10 bytes held and 8
// read, a call for 4 copies 2, and the next one returns 0 as the end of the stream.
ssize_t ReceivedRequest::read(char* ptr, size_t size) {
    const std::size_t count = std::min(size, bytes_.size() - read_);
    std::copy_n(bytes_.data() + read_, count, ptr);
    read_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t ReceivedRequest::write(const char* ptr, size_t size) {
    return sendOn(socket_, tls_, ptr, size);
}

// Names the direct peer, which is the proxy when the request came through one; the network taken
// from X-Forwarded-For serves only for counting in the loop.
void ReceivedRequest::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = peer_;
    port = peerPort_;
}

void ReceivedRequest::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    std::tie(ip, port) = nameOf(address, size);
}

/// The thread that waits on every connection whose request has not come whole.
class Reception::Loop {
public:
    Loop(int listener, SSL_CTX* tls, std::string trustedProxy, Limits limits)
        : listener_(listener), tls_(tls), trustedProxy_(std::move(trustedProxy)), limits_(limits),
          wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        // accept() takes connections until none is left, and on a blocking listener that last call
        // would stop the whole loop.
        fcntl(listener_, F_SETFL, fcntl(listener_, F_GETFL) | O_NONBLOCK);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    // Must not run while run() does; Reception joins the thread first. drop() erases the entry it
    // is given, so the loop starts from the beginning each time.
    ~Loop() {
        while (!waiting_.empty()) {
            drop(waiting_.begin());
        }
        ::close(listener_);
        ::close(wake_);
        if (tls_ != nullptr) {
            SSL_CTX_free(tls_);
        }
    }

    void run(const std::function<void(std::unique_ptr<ReceivedRequest>)>& pass);
    // May be called from another thread. Nothing reads the eventfd back to zero, so a stop that
    // comes before run() has begun to poll still ends it.
    void stop() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

private:
    // Without TLS a connection starts at Head. From there it goes to Body when more bytes are due,
    // or to Draining after a refusal; a request that comes whole with its head leaves straight
    // from Head.
    enum class Stage { Handshake, Head, Body, Draining };
    struct Connection {
        int socket;
        SSL* tls;
        std::string peer;
        int peerPort;
        // The key under which this connection is counted in perNetwork_. Empty means not counted,
        // as for a proxy's connection before its head has come.
        std::string network;
        Stage stage;
        Clock::time_point deadline;
        bool begun = false;
        bool ended = false;
        // TLS may have to write before it can read on. The loop then polls for POLLOUT, as waiting
        // for input could last until the deadline.
        bool wantsWrite = false;
        std::size_t needed = 0; ///< The whole request's size, once the head is known.
        std::string bytes{};
    };
    using Place = std::list<Connection>::iterator;

    void accept(Clock::time_point now);
    /// Reads what has come; true when the request is whole.
    bool advance(Place place, Clock::time_point now);
    /// Reads up to `wanted` bytes more; false when the connection ended or failed.
    bool receive(Connection& connection, std::size_t wanted);
    bool onHead(Place place, Clock::time_point now);
    void refuse(Connection& connection, int status, const char* reason, const char* text, Clock::time_point now);
    void count(const std::string& network, int change);
    void drop(Place place);

    int listener_;
    SSL_CTX* tls_;
    std::string trustedProxy_;
    Limits limits_;
    int wake_;
    // A list, because run() keeps iterators to its entries while others are erased.
    std::list<Connection> waiting_;
    // Counts only connections still in waiting_; those passed to a handler are no longer in it.
    std::map<std::string, std::size_t> perNetwork_;
};

void Reception::Loop::run(const std::function<void(std::unique_ptr<ReceivedRequest>)>& pass) {
    std::vector<pollfd> polled;
    std::vector<Place> places;
    while (true) {
        // The eventfd and the listener take the first two places, so the connection at
        // places[index] has its result at polled[index + 2].
        polled.assign({{.fd = wake_, .events = POLLIN}, {.fd = listener_, .events = POLLIN}});
        places.clear();
        Clock::time_point soonest = Clock::now() + std::chrono::seconds(1);
        for (auto place = waiting_.begin(); place != waiting_.end(); ++place) {
            polled.push_back({.fd = place->socket, .events = static_cast<short>(place->wantsWrite ? POLLOUT : POLLIN)});
            places.push_back(place);
            soonest = std::min(soonest, place->deadline);
        }
        // Rounded up, since a deadline 0.4 ms away would otherwise give a wait of 0 and the loop
        // would spin until it passed. A deadline already past gives a negative number, which poll
        // would take as no limit, hence the bound at 0.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
        ::poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
        if ((polled[0].revents & POLLIN) != 0) {
            return;
        }
        const Clock::time_point now = Clock::now();
        for (std::size_t index = 0; index < places.size(); ++index) {
            const Place place = places[index];
            if (polled[index + 2].revents != 0) {
                if (advance(place, now)) {
                    Connection& done = *place;
                    // Not drop(), which would close the socket: that now belongs to the
                    // ReceivedRequest. The count goes down first, while the entry still holds its
                    // network.
                    count(done.network, -1);
                    makeBlocking(done.socket);
                    pass(std::make_unique<ReceivedRequest>(done.socket, done.tls, std::move(done.bytes),
                                                           std::move(done.peer), done.peerPort));
                    waiting_.erase(place);
                    continue;
                }
            }
            // Checked for quiet connections too, as a deadline passes without any event on the
            // socket.
            if (place->ended || now >= place->deadline) {
                drop(place);
            }
        }
        // Comes after the loop above, so that connections about to be dropped or passed on have
        // already made room under the limits.
        if ((polled[1].revents & POLLIN) != 0) {
            accept(now);
        }
    }
}

void Reception::Loop::accept(Clock::time_point now) {
    for (int round = 0; round < ACCEPTS_A_ROUND; ++round) {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        const int socket =
            accept4(listener_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            return;
        }
        auto [peer, port] = nameOf(address, size);
        const std::string network = networkOf(peer).value_or(peer);
        // The proxy's connections are counted once their heads say for whom they are.
        const bool proxied = !trustedProxy_.empty() && peer == trustedProxy_;
        // Over a limit the connection is closed without an answer. The total holds for the proxy's
        // connections too; their share per network is checked in onHead().
        if (waiting_.size() >= limits_.connections ||
            (!proxied && perNetwork_[network] >= limits_.connectionsPerNetwork)) {
            ::close(socket);
            continue;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL* tls = nullptr;
        if (tls_ != nullptr) {
            tls = SSL_new(tls_);
            SSL_set_fd(tls, socket);
            SSL_set_accept_state(tls);
        }
        // With TLS the first deadline covers the handshake, so it gets the time of a head; a plain
        // connection must send its first byte within `firstWord`.
        waiting_.push_back({.socket = socket,
                            .tls = tls,
                            .peer = std::move(peer),
                            .peerPort = port,
                            .network = proxied ? "" : network,
                            .stage = tls != nullptr ? Stage::Handshake : Stage::Head,
                            .deadline = now + (tls != nullptr ? limits_.head : limits_.firstWord)});
        if (!proxied) {
            count(network, +1);
        }
    }
}

// Grows the buffer by `wanted`, reads into the new part and cuts off what was not filled. `wanted`
// must be above 0, since a recv of no bytes returns 0 and would pass for a close. True with an
// unchanged size means that nothing has come yet.
bool Reception::Loop::receive(Connection& connection, std::size_t wanted) {
    const std::size_t had = connection.bytes.size();
    connection.bytes.resize(had + wanted);
    ssize_t got = 0;
    if (connection.tls != nullptr) {
        const int read = SSL_read(connection.tls, connection.bytes.data() + had, static_cast<int>(wanted));
        const int error = read > 0 ? SSL_ERROR_NONE : SSL_get_error(connection.tls, read);
        got = read > 0 ? read : (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? 0 : -1);
        connection.wantsWrite = error == SSL_ERROR_WANT_WRITE;
    } else {
        got = ::recv(connection.socket, connection.bytes.data() + had, wanted, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            got = 0;
        } else if (got == 0) {
            got = -1; // The peer closed.
        }
    }
    connection.bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return got >= 0;
}

bool Reception::Loop::advance(Place place, Clock::time_point now) {
    Connection& connection = *place;
    if (connection.stage == Stage::Handshake) {
        const int done = SSL_do_handshake(connection.tls);
        if (done != 1) {
            const int error = SSL_get_error(connection.tls, done);
            connection.wantsWrite = error == SSL_ERROR_WANT_WRITE;
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
                connection.ended = true;
            }
            return false;
        }
        connection.stage = Stage::Head;
        // The shorter time wins. With the default limits, a handshake done 1 s after accepting
        // leaves until 3 s for the first byte, but one done after 4 s leaves only until 5 s.
        connection.deadline = std::min(connection.deadline, now + limits_.firstWord);
    }
    // TLS holds back what it has decrypted, so a connection is read until nothing more has come.
    while (true) {
        const std::size_t before = connection.bytes.size();
        std::size_t wanted = READ_BLOCK;
        if (connection.stage == Stage::Head) {
            // One byte past the limit is enough to tell that a head is too large. The std::min
            // keeps the result at 1 or more.
            wanted = RequestHead::MAX_BYTES + 1 - std::min(before, RequestHead::MAX_BYTES);
        } else if (connection.stage == Stage::Body) {
            // Above 0 here, as a request that has all its bytes has already been returned. Asking
            // for no more leaves anything after the body unread.
            wanted = connection.needed - before;
        }
        if (!receive(connection, wanted)) {
            connection.ended = true;
            return false;
        }
        if (connection.bytes.size() == before) {
            return false;
        }
        if (connection.stage == Stage::Draining) {
            // Emptied after each read, so a refused client that keeps sending takes up no memory.
            connection.bytes.clear();
            continue;
        }
        // Only the first byte moves this deadline. Later ones do not extend it, so a head sent
        // byte by byte still has to end in time.
        if (!connection.begun) {
            connection.begun = true;
            connection.deadline = now + limits_.head;
        }
        if (connection.stage == Stage::Head && onHead(place, now)) {
            return true;
        }
        if (connection.stage == Stage::Body && connection.bytes.size() >= connection.needed) {
            return true;
        }
    }
}

/// True when the request is whole with its head.
bool Reception::Loop::onHead(Place place, Clock::time_point now) {
    Connection& connection = *place;
    // Parses from the start each time more bytes come, since no parsing state is kept between
    // calls.
    RequestHead head = RequestHead::of(connection.bytes, limits_.maxBody);
    switch (head.verdict) {
    case RequestHead::Verdict::Incomplete: return false;
    case RequestHead::Verdict::TooLarge:
        refuse(connection, 431, "Request Header Fields Too Large", "the request's head is too large", now);
        return false;
    case RequestHead::Verdict::Malformed:
        refuse(connection, 400, "Bad Request", "the request's head is malformed", now);
        return false;
    case RequestHead::Verdict::Sound: break;
    }
    if (connection.network.empty()) {
        // Only now can a proxy's connection be counted. A missing or unreadable forwarded address
        // falls back to the proxy's own, and such requests then share one count.
        connection.network = networkOf(head.forwardedFor).value_or(connection.peer);
        if (perNetwork_[connection.network] >= limits_.connectionsPerNetwork) {
            // This connection was never added to the count, so its network is cleared to keep
            // drop() from taking one off.
            connection.network.clear();
            connection.ended = true;
            return false;
        }
        count(connection.network, +1);
    }
    if (head.expectsContinue) {
        // Answered here, as the body is read before any handler sees the request.
        connection.bytes.erase(head.expectAt, head.expectSize);
        head.size -= head.expectSize;
        if (head.bodySize > 0) {
            static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
            if (sendOn(connection.socket, connection.tls, CONTINUE.data(), CONTINUE.size()) <= 0) {
                connection.ended = true;
                return false;
            }
        }
    }
    connection.needed = head.size + head.bodySize;
    if (connection.bytes.size() >= connection.needed) {
        // Cuts off bytes that came after the request, so that the handler sees this one alone.
        connection.bytes.resize(connection.needed);
        return true;
    }
    connection.stage = Stage::Body;
    connection.deadline = now + limits_.body;
    return false;
}

void Reception::Loop::refuse(Connection& connection, int status, const char* reason, const char* text,
                             Clock::time_point now) {
    // The answer goes out before the stage changes, and run() then drops the connection when the
    // client closes or DRAIN_LIMIT has passed.
    const std::string refusal = answer(status, reason, text);
    sendOn(connection.socket, connection.tls, refusal.data(), refusal.size());
    // Read on for a moment, so that the answer is not lost to a reset while the client still sends.
    ::shutdown(connection.socket, SHUT_WR);
    connection.stage = Stage::Draining;
    connection.bytes.clear();
    connection.deadline = now + DRAIN_LIMIT;
}

void Reception::Loop::count(const std::string& network, int change) {
    if (network.empty()) {
        return;
    }
    const auto found = perNetwork_.find(network);
    if (change > 0) {
        ++perNetwork_[network];
    } else if (found != perNetwork_.end() && --found->second == 0) {
        // Erased at zero, so that the map holds only networks with waiting connections and does
        // not grow with each one ever seen.
        perNetwork_.erase(found);
    }
}

void Reception::Loop::drop(Place place) {
    Connection& connection = *place;
    if (connection.tls != nullptr) {
        SSL_free(connection.tls);
    }
    ::close(connection.socket);
    // Must come before the erase, which destroys the network's name along with the entry.
    count(connection.network, -1);
    waiting_.erase(place);
}

Reception::Reception(int listener, SSL_CTX* tls, std::string trustedProxy, Limits limits, Handler handler)
    : loop_(std::make_unique<Loop>(listener, tls, std::move(trustedProxy), limits)), handlers_(limits.handlers),
      handler_(std::move(handler)) {
    // Started in the body, when the handler and its threads are in place, because a request may be
    // passed on at once.
    thread_ = std::thread([this] {
        loop_->run([this](std::unique_ptr<ReceivedRequest> request) {
            // A std::function can hold only what can be copied, which a lambda with a unique_ptr
            // in it cannot. The connection closes when the last copy of the shared pointer goes,
            // after the handler has returned.
            handlers_.enqueue([this, request = std::shared_ptr<ReceivedRequest>(std::move(request))] {
                try {
                    handler_(*request);
                } catch (const std::exception& error) {
                    Log::error("A request could not be answered: {}", error.what());
                }
            });
        });
    });
}

Reception::~Reception() {
    // The loop must have ended before the handlers shut down, so that it cannot enqueue into a
    // closed pool. The connections still waiting are closed afterwards, when loop_ is destroyed.
    loop_->stop();
    thread_.join();
    handlers_.shutdown();
}

} // namespace nl
