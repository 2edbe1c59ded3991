#pragma once

#include "platform/runtime/Files.h"
#include "tests/support/ChildProcess.h"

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

    /// Starts the save server alone; only log-ins need `startMail`.
    explicit SaveServer(Transport transport = Transport::Plain);

    void start();
    /// Returns the server's exit status.
    int stop(int signal = SIGTERM);
    void startMail();

    const std::string& url() const { return url_; }
    std::filesystem::path database() const { return folder_.path() / "server.db"; }
    std::filesystem::path certificate() const { return folder_.path() / "certificate.pem"; }
    std::string log() const;

    std::vector<std::string> mails() const;
    /// The link in the latest mail.
    std::string lastLink() const;
    /// Opens the link and presses the button of its page. Returns the last status.
    int confirm(const std::string& link) const;

private:
    void makeCertificate();
    void waitForPort(int port) const;

    TemporaryFolder folder_;
    Transport transport_;
    std::string host_;
    int port_;
    int mailPort_;
    std::string url_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> mail_;
};

} // namespace nl
