#pragma once

#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"

#include <chrono>
#include <mutex>

namespace nl {

/// One device's wish to log in with an address.
struct LoginRequest {
    std::string device; ///< The hash of its secret.
    std::string player; ///< Who it plays as now.
    std::string address;
    std::string origin; ///< Where on the network it asks from.
};

/// The service's database of players, the devices that may act for them, their entities and log-in links. It sees
/// secrets and links only as hashes. Safe to use from several threads; every operation is whole or throws.
class ServiceStore {
public:
    static constexpr int MAX_ENTITIES_PER_PLAYER = 64;
    /// The room that all of a player's entities may take together.
    static constexpr std::int64_t MAX_BYTES_PER_PLAYER = 1024 * 1024;
    /// Deletions kept so that an older save cannot undo them; beyond these the oldest is forgotten.
    static constexpr int MAX_DELETIONS_PER_PLAYER = 64;
    static constexpr std::chrono::minutes LINK_LIFETIME{30};
    /// The time over which log-in mails are counted against their limits.
    static constexpr std::chrono::minutes MAIL_WINDOW{10};
    static constexpr std::chrono::hours GUEST_WINDOW{1};
    static constexpr int DEFAULT_GUESTS_PER_ORIGIN = 20;

    enum class Access { Granted, UnknownDevice, OtherPlayer };
    enum class LinkOutcome { Queued, TooManyMails, QueueFull };
    struct QueuedMail {
        std::int64_t id;
        std::string address;
    };
    enum class GuestOutcome { Ready, Taken, TooManyFromOrigin };
    enum class WriteOutcome { Stored, Superseded, TooManyEntities, TooLarge };
    struct WriteResult {
        WriteOutcome outcome;
        std::int64_t stamp = 0;
    };

    /// At most `guestsPerOrigin` guests are made for one network address within `GUEST_WINDOW`.
    explicit ServiceStore(const std::filesystem::path& file, int guestsPerOrigin = DEFAULT_GUESTS_PER_ORIGIN);

    /// Makes the guest, unless the id or the device is already someone else's or the origin has made too many.
    GuestOutcome addGuest(const std::string& player, const std::string& device, const std::string& origin);
    Access accessOf(const std::string& player, const std::string& device);

    EntityVersion read(const EntityKey& key);
    /// Saves the entity, or with no fields deletes it, unless what is stored was made later.
    WriteResult write(const EntityKey& key, const std::optional<std::string>& fields, const std::string& device,
                      const WriteOrder& order);

    /// The address's player, when this device has proved that it holds the address.
    std::optional<std::string> completeLogin(const LoginRequest& request);
    /// Makes a link and queues its mail, unless the address, the device or the origin, or the address from that
    /// origin, has had too many mails of late, or too many wait.
    LinkOutcome addLink(const std::string& link, const LoginRequest& request);
    /// The next mail to send, its link now known by `newLink`. Networks take turns, so that none that asks for many
    /// mails holds up the mail of another.
    std::optional<QueuedMail> takeMail(const std::string& newLink);
    void mailSent(std::int64_t mail);
    /// Takes the mail's link away, so that it uses up no limit, and notes the failure for `takeFailure`.
    void mailFailed(std::int64_t mail);
    /// Whether the latest mail for this device and address failed; the answer is given once.
    bool takeFailure(const std::string& device, const std::string& address);
    /// The address that a link was sent to, while the link can be used.
    std::optional<std::string> addressOfLink(const std::string& link);
    /// Uses the link up. False when it is unknown, used or expired.
    bool confirmLink(const std::string& link);

private:
    bool mayActFor(const std::string& player, const std::string& device);
    bool isKnownDevice(const std::string& device);
    std::string claimAddress(const LoginRequest& request);
    WriteResult place(const EntityKey& key, const std::optional<std::string>& fields, const std::string& device,
                      const WriteOrder& order);
    void forgetOldDeletions(const std::string& player);

    int guestsPerOrigin_;
    std::mutex mutex_;
    Database database_;
    std::int64_t turn_ = 0; ///< The turn of the mail taken last.
};

} // namespace nl
