/*
 * Runs the save server, and on request a mail listener, as child processes, and plays the part of
 * their client. The constructor picks an address and two ports, makes a certificate if TLS is
 * asked for, and starts the server; startMail can follow later, as the server already knows the
 * mail port. Both processes share one scratch folder, which holds their common log and the
 * numbered mail files.
 */
#include "tests/support/SaveServer.h"

#include "platform/backend/Curl.h"
#include "tests/support/Eventually.h"
#include "tests/support/Paths.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <thread>

namespace nl {
namespace {

constexpr auto PYTHON = "/usr/bin/python3";
constexpr auto MAIL_USER = "postmaster";
constexpr auto MAIL_PASSWORD = "mail-password";

std::string ownLoopbackAddress() {
    const pid_t id = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), (id >> 8) & 0xFF, id & 0xFF);
}

// The port is left at 0, so bind lets the kernel choose and getsockname reads the choice back.
// Closing the probe frees the number for the server.
int freePort(const std::string& host) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!found) {
        throw std::runtime_error("no free port on " + host);
    }
    return ntohs(address.sin_port);
}

/// What stands between the first `before` and the `after` that follows it.
std::string between(const std::string& text, const std::string& before, const std::string& after) {
    const std::size_t found = text.find(before);
    if (found == std::string::npos) {
        throw std::runtime_error(fmt::format("no {} in {}", before, text));
    }
    const std::size_t start = found + before.size();
    // If `after` is missing, the count is huge and substr stops at the end of the text.
    return text.substr(start, text.find(after, start) - start);
}

std::size_t collect(char* bytes, std::size_t /*size*/, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    // libcurl takes any other count for a failed write and ends the transfer.
    return count;
}

} // namespace

HttpAnswer http(const std::string& method, const std::string& url, const std::vector<std::string>& headers,
                const std::string& body) {
    HttpAnswer answer;
    Curl curl(url);
    curl.set(CURLOPT_CUSTOMREQUEST, method.c_str());
    curl.setList(CURLOPT_HTTPHEADER, headers);
    if (method != "GET") {
        curl.set(CURLOPT_POSTFIELDS, body.c_str());
    }
    curl.set(CURLOPT_WRITEFUNCTION, collect);
    curl.set(CURLOPT_WRITEDATA, &answer.body);
    curl.set(CURLOPT_TIMEOUT, 30L);
    curl.perform();
    answer.status = curl.status();
    return answer;
}

SaveServer::SaveServer(Transport transport, std::vector<std::string> flags)
    : transport_(transport), flags_(std::move(flags)), host_(ownLoopbackAddress()), port_(freePort(host_)),
      mailPort_(freePort(host_)),
      url_(fmt::format("{}://{}:{}", transport == Transport::Tls ? "https" : "http", host_, port_)) {
    // Each probe is closed before the next, so both may be given the same port, say 40000; mail
    // then moves to 40001.
    if (mailPort_ == port_) {
        ++mailPort_;
    }
    if (transport_ == Transport::Tls) {
        makeCertificate();
    }
    start();
}

void SaveServer::makeCertificate() {
    // The address goes in as a subject alternative name, which clients compare with the host they
    // connect to. Waiting matters, as start hands both files to the server.
    ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                  "subjectAltName=IP:" + host_, "-keyout", folder_.path() / "key.pem", "-out", certificate()},
                 folder_.path() / "log")
        .wait();
}

// May be called again after stop: address, ports, flags and database path stay the same, so the
// new server finds the old one's data.
void SaveServer::start() {
    std::vector<std::string> command = {"env",
                                        fmt::format("NIGHTLOOM_SMTP_USER={}", MAIL_USER),
                                        fmt::format("NIGHTLOOM_SMTP_PASSWORD={}", MAIL_PASSWORD),
                                        programPath("nightloom-server"),
                                        fmt::format("--listen={}:{}", host_, port_),
                                        "--db=" + database().string(),
                                        "--public-url=" + url_,
                                        fmt::format("--smtp=smtp://{}:{}", host_, mailPort_),
                                        "--mail-from=saves@example.org"};
    command.insert(command.end(), flags_.begin(), flags_.end());
    if (transport_ == Transport::Tls) {
        command.insert(command.end(), {"--tls-cert", certificate(), "--tls-key", folder_.path() / "key.pem"});
    }
    server_.emplace(command, folder_.path() / "log");
    waitForPort(port_);
}

int SaveServer::stop(int signal) {
    return server_->stop(signal);
}

void SaveServer::startMail(std::chrono::seconds delay) {
    mail_.emplace(std::vector<std::string>{PYTHON, sourceDir() / "tests/support/smtp_listener.py", host_,
                                           std::to_string(mailPort_), folder_.path(), MAIL_USER, MAIL_PASSWORD,
                                           std::to_string(delay.count())},
                  folder_.path() / "log");
    waitForPort(mailPort_);
}

void SaveServer::waitForPort(int port) const {
    const bool listening = eventually([&] {
        Curl probe(fmt::format("http://{}:{}", host_, port));
        // Connects without sending a request, so the same probe serves HTTP, TLS and mail ports.
        probe.set(CURLOPT_CONNECT_ONLY, 1L);
        return probe.perform();
    });
    if (!listening) {
        throw std::runtime_error("a server did not start: " + log());
    }
}

std::string SaveServer::log() const {
    return readFile(folder_.path() / "log");
}

std::vector<std::string> SaveServer::mails(std::size_t awaited) const {
    const auto mailFile = [&](std::size_t number) { return folder_.path() / fmt::format("{}.eml", number); };
    eventually([&] { return awaited == 0 || std::filesystem::exists(mailFile(awaited)); });
    std::vector<std::string> mails;
    // Reads 1.eml, 2.eml and so on up to the first missing number, which may give more or fewer
    // than were awaited.
    while (std::filesystem::exists(mailFile(mails.size() + 1))) {
        mails.push_back(readFile(mailFile(mails.size() + 1)));
    }
    return mails;
}

std::string SaveServer::lastLink() const {
    constexpr auto MAIL_TIME = std::chrono::seconds(3);
    const auto deadline = std::chrono::steady_clock::now() + MAIL_TIME;
    // linkedMails_ is how many mails there were at the last call: if it is 1, this waits up to
    // three seconds for a second. If none comes, the latest link is returned again; with no mail
    // at all, between throws.
    while (mails().size() <= linkedMails_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<std::string> all = mails();
    linkedMails_ = all.size();
    return url_ + between(all.empty() ? "" : all.back(), url_, "\r\n");
}

int SaveServer::confirm(const std::string& link) const {
    const HttpAnswer page = http("GET", link);
    if (page.status != 200) {
        return page.status;
    }
    const std::string action = between(page.body, R"(method="post" action=")", "\"");
    return http("POST", url_ + "/" + action, {}, "token=" + between(page.body, R"(name="token" value=")", "\"")).status;
}

} // namespace nl
