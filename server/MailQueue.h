#pragma once

#include "server/Mailer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nl {

/// Sends mail on threads of its own, so that a slow mail server holds up no request.
class MailQueue {
public:
    using Done = std::function<void(bool sent)>;

    /// Throws when the settings make no sense.
    explicit MailQueue(MailSettings settings);
    MailQueue(const MailQueue&) = delete;
    MailQueue& operator=(const MailQueue&) = delete;
    /// Cuts short the mails being sent and drops those that wait.
    ~MailQueue();

    /// Queues the mail; `done` is called on a sender's thread. False, and no call, when too many mails wait already.
    bool post(std::string to, std::string subject, std::string text, Done done);

private:
    struct Mail {
        std::string to;
        std::string subject;
        std::string text;
        Done done;
    };

    void sendUntilClosed();

    Mailer mailer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Mail> waiting_;
    bool closing_ = false;
    std::vector<std::thread> senders_; // Last, so that they start once the rest is there.
};

} // namespace nl
