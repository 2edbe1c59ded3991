#pragma once

#include "platform/runtime/Files.h"
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <optional>

namespace nl {

struct HttpAnswer {
    int status = 0;
    std::string body{};
};

/// One request, as a browser or an attacker would make it.
HttpAnswer http(const std::string& method, const std::string& url, const std::vector<std::string>& headers = {},
                const std::string& body = "");

/// The real `nightloom-server` and a real mail server, on a loopback address that no other test process uses, so
/// that nothing takes the port while the server is down.
class SaveServer {
public:
    enum class Transport { Plain, Tls };

    /// Starts the save server alone, with the flags given besides its usual ones; only log-ins need `startMail`.
    explicit SaveServer(Transport transport = Transport::Plain, std::vector<std::string> flags = {});

    void start();
    /// Returns the server's exit status.
    int stop(int signal = SIGTERM);
    /// A mail server that takes each mail after `delay`.
    void startMail(std::chrono::seconds delay = {});

    const std::string& url() const { return url_; }
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    std::filesystem::path database() const { return folder_.path() / "server.db"; }
    std::filesystem::path certificate() const { return folder_.path() / "certificate.pem"; }
    std::string log() const;

    /// The mails so far, once there are at least `awaited` of them or a minute has gone.
    std::vector<std::string> mails(std::size_t awaited = 0) const;
    /// The link in the latest mail. The server sends mail after it answers, so this waits a moment for a mail newer
    /// than the one it last returned.
    std::string lastLink() const;
    /// Opens the link and presses the button of its page. Returns the last status.
    int confirm(const std::string& link) const;

private:
    void makeCertificate();
    void waitForPort(int port) const;

    TemporaryFolder folder_;
    Transport transport_;
    std::vector<std::string> flags_;
    std::string host_;
    int port_;
    int mailPort_;
    std::string url_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> mail_;
    mutable std::size_t linkedMails_ = 0;
};

} // namespace nl
