#pragma once

#include "server/Mailer.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace nl {

class ServiceStore;

/// Sends the log-in mails that wait in the store, on threads of its own, so that a slow mail server holds up no
/// request. The store keeps them across a restart and hands them out fairly among the networks that asked.
class MailQueue {
public:
    /// Throws when the settings make no sense. The mailed links begin with `linkBase`.
    MailQueue(MailSettings settings, ServiceStore& store, std::string linkBase);
    MailQueue(const MailQueue&) = delete;
    MailQueue& operator=(const MailQueue&) = delete;
    /// Lets the mails being sent go for a moment, then cuts them short; they and those that wait go after the next
    /// start.
    ~MailQueue();

    /// Tells the senders that a mail waits.
    void wake();

private:
    void sendUntilClosed();
    /// Sends one mail; false when none waits.
    bool sendOne();

    Mailer mailer_;
    ServiceStore& store_;
    std::string linkBase_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int waiting_ = 0;
    int sending_ = 0;
    bool closing_ = false;
    std::vector<std::thread> senders_; // Last, so that they start once the rest is there.
};

} // namespace nl
