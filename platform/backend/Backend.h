#pragma once

#include <functional>
#include <memory>
#include <string>

namespace nl {

struct BackendSettings {
    std::string gameId{};
    std::string gameKey{};
    std::string home{};        ///< The folder of the save store, made when missing.
    std::string serverUrl{};   ///< Empty: the store is the whole backend.
    std::string authorities{}; ///< A PEM file of certificate authorities to trust in place of the system's.
};

enum class AuthenticationType { Guest, Email };

struct Player {
    std::string id;
    AuthenticationType authenticationType = AuthenticationType::Guest;

    bool isGuest() const { return authenticationType == AuthenticationType::Guest; }
};

/// The answer to a read. The values are those of the matching HTTP statuses.
enum class LoadStatus { Found = 200, NoSuchEntity = 404, CouldNotTell = 503 };

struct LoadResult {
    LoadStatus status = LoadStatus::CouldNotTell;
    std::string fields{}; ///< The entity, a JSON object, when it was found.
};

enum class LoginResult { LoggedIn, ConfirmationSent, Failed };

/// The save client: keeps the current player's entities on this device and, when a server is set, in step with it.
///
/// No call waits for the disk or the network. Requests take effect in the order they were made, and each is answered
/// exactly once, from `dispatch`. Use it from one thread.
class Backend {
public:
    using WriteHandler = std::function<void(bool onDisk)>;
    using LoadHandler = std::function<void(const LoadResult&)>;
    using LoginHandler = std::function<void(LoginResult)>;

    /// Throws `std::runtime_error`, with a message fit for the player, when the store is damaged or cannot be made,
    /// or when the server's address is not a safe one.
    explicit Backend(const BackendSettings& settings);
    /// Finishes every write to the disk. Answers that were not dispatched are dropped.
    ~Backend();

    const Player& currentPlayer() const;

    /// Stores `fields`, a JSON object, and queues it for the server. Answers true once it is synced to the disk.
    void save(const std::string& type, const std::string& id, std::string fields, WriteHandler done = {});
    void remove(const std::string& type, const std::string& id, WriteHandler done = {});
    /// Asks the server, and falls back on this device's copy when the server cannot be reached.
    void load(const std::string& type, const std::string& id, LoadHandler done);
    /// The first attempt mails a link; an attempt after the link was confirmed changes the current player.
    void logIn(const std::string& address, LoginHandler done);

    /// Runs the answers that have arrived. The main loop calls it between frames.
    void dispatch();
    /// Blocks, for a bounded time, until every pending request has its answer ready. For tests and tools.
    void settle();

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace nl
