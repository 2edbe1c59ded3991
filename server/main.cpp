/*
 * Turns the command line and two environment variables into one settings object and runs the save
 * server on it until SIGINT or SIGTERM. The option parser writes straight into the settings, and
 * the listen address is split into host and port afterwards. The signals are blocked and the file
 * limit is raised before the service is built, and leaving the scope after the wait destroys it.
 * An exception on the way becomes one logged line and a failing exit status.
 */
#include "platform/backend/Protocol.h"
#include "platform/runtime/Log.h"
#include "server/Service.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int LAST_PORT = 65535;

// An unset variable reads as an empty string, since getenv gives null for it and a std::string
// must not be built from null.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void readListenAddress(const std::string& address, nl::ServiceSettings& settings) {
    // The last colon splits the address, because an IPv6 host has colons of its own: "[::1]:8080"
    // splits at index 5 into host "::1" and port 8080.
    const std::size_t colon = address.rfind(':');
    // With no colon, colon + 1 would wrap to 0 and a bare "8080" would be parsed as a port.
    const auto port = colon == std::string::npos ? std::nullopt : nl::protocol::parseCount(address.substr(colon + 1));
    // Refusing a colon at index 0 rules out an empty host and keeps address[colon - 1] below
    // within the string.
    if (colon == 0 || !port || *port > LAST_PORT) {
        throw std::runtime_error("--listen takes HOST:PORT");
    }
    const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
    settings.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    settings.port = static_cast<int>(*port);
}

void serveUntilStopped(const nl::ServiceSettings& settings) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Connections beyond what one network may hold are closed at once, but each must be taken in first.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const nl::Service service(settings);
    nl::Log::info("Listening on {}:{}", settings.host, service.port());
    int received = 0;
    // A signal that came while the service was being built is still pending and ends this wait at
    // once.
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) {
    nl::ServiceSettings settings;
    std::string listen;
    CLI::App app("Keeps Nightloom's saves and logs players in by e-mail.", "nightloom-server");
    app.add_option("--listen", listen, "Where to listen")->type_name("HOST:PORT")->required();
    app.add_option("--db", settings.database, "The database, made when missing")->type_name("FILE")->required();
    app.add_option("--public-url", settings.publicUrl, "How players reach this server")->type_name("URL")->required();
    app.add_option("--smtp", settings.mail.smtpUrl, "The mail server")->type_name("URL")->required();
    app.add_option("--mail-from", settings.mail.from, "The sender of log-in mails")->type_name("ADDRESS")->required();
    CLI::Option* certificate = app.add_option("--tls-cert", settings.certificate, "Serve TLS with this certificate");
    CLI::Option* key = app.add_option("--tls-key", settings.privateKey, "The certificate's private key");
    // Each option needs the other, so either both are given or neither; one alone is a usage
    // error.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    app.add_option("--game-id", settings.gameId, "Turn away clients with another game identifier");
    app.add_option("--game-key", settings.gameKey, "Turn away clients with another game key");
    app.add_option("--trusted-proxy", settings.trustedProxy,
                   "Take the client's address from X-Forwarded-For on requests from this proxy")
        ->type_name("ADDRESS");
    app.add_option("--guests-per-address", settings.guestsPerOrigin, "New players allowed per network address per hour")
        ->capture_default_str();
    app.footer("Mail credentials are read from NIGHTLOOM_SMTP_USER and NIGHTLOOM_SMTP_PASSWORD.");
    // On a bad option or a request for help this macro prints and returns from main, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);

    settings.mail.user = fromEnvironment("NIGHTLOOM_SMTP_USER");
    settings.mail.password = fromEnvironment("NIGHTLOOM_SMTP_PASSWORD");
    try {
        readListenAddress(listen, settings);
        serveUntilStopped(settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        nl::Log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
