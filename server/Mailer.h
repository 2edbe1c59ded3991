#pragma once

#include <atomic>
#include <string>

namespace nl {

struct MailSettings {
    std::string smtpUrl{};
    std::string from{};
    std::string user{}; ///< Empty when the mail server asks for no credentials.
    std::string password{};
};

/// Sends plain-text mail by SMTP. Anything that leaves this machine must go over TLS. Safe to use from several threads.
class Mailer {
public:
    /// Throws when the settings make no sense.
    explicit Mailer(MailSettings settings);

    /// Blocks until the mail server has taken the mail. Logs the reason and returns false when it has not.
    bool send(const std::string& to, const std::string& subject, const std::string& text) const;
    /// Makes the mails being sent, and all later ones, fail soon. Safe to call from another thread.
    void abort() { aborted_ = true; }

private:
    std::string compose(const std::string& to, const std::string& subject, const std::string& text) const;

    MailSettings settings_;
    bool loopback_ = false;
    std::atomic<bool> aborted_ = false;
};

} // namespace nl
