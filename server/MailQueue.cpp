#include "server/MailQueue.h"

#include "platform/backend/Tokens.h"
#include "platform/runtime/Log.h"
#include "server/LoginTexts.h"
#include "server/ServiceStore.h"

namespace nl {
namespace {

/// A mail server takes a few connections at once; more would only wait there.
constexpr int SENDERS = 4;
/// How often the senders look for mails of which they were not told, as after a failure of the store.
constexpr std::chrono::seconds LOOK_AGAIN{1};
/// How long the mails being sent may take to go when the server stops.
constexpr std::chrono::seconds GRACE{5};

} // namespace

MailQueue::MailQueue(MailSettings settings, ServiceStore& store, std::string linkBase)
    : mailer_(std::move(settings)), store_(store), linkBase_(std::move(linkBase)) {
    for (int count = 0; count < SENDERS; ++count) {
        senders_.emplace_back([this] { sendUntilClosed(); });
    }
}

MailQueue::~MailQueue() {
    {
        // A mail cut short would go again after the next start, with a new link, and its first link would not work.
        std::unique_lock lock(mutex_);
        closing_ = true;
        wake_.notify_all();
        wake_.wait_for(lock, GRACE, [this] { return sending_ == 0; });
    }
    mailer_.abort();
    wake_.notify_all();
    for (std::thread& sender : senders_) {
        sender.join();
    }
}

void MailQueue::wake() {
    {
        const std::scoped_lock lock(mutex_);
        ++waiting_;
    }
    wake_.notify_one();
}

void MailQueue::sendUntilClosed() {
    while (true) {
        {
            const std::scoped_lock lock(mutex_);
            if (closing_) {
                return;
            }
            ++sending_;
        }
        bool sent = false;
        try {
            sent = sendOne();
        } catch (const std::exception& error) {
            Log::error("A log-in mail could not be taken from the store: {}", error.what());
        }
        std::unique_lock lock(mutex_);
        --sending_;
        if (closing_) {
            wake_.notify_all();
            return;
        }
        if (!sent) {
            wake_.wait_for(lock, LOOK_AGAIN, [this] { return closing_ || waiting_ > 0; });
        }
        waiting_ = std::max(waiting_ - 1, 0);
    }
}

bool MailQueue::sendOne() {
    // The link is made anew as its mail goes, so that it is never kept but as a hash.
    const std::string token = tokens::newSecret();
    const std::optional<ServiceStore::QueuedMail> mail = store_.takeMail(tokens::hash(token));
    if (!mail) {
        return false;
    }
    const bool sent = mailer_.send(mail->address, loginTexts::MAIL_SUBJECT, loginTexts::mail(linkBase_ + token));
    const std::scoped_lock lock(mutex_);
    if (sent) {
        store_.mailSent(mail->id);
    } else if (!closing_) { // A mail cut short goes after the next start.
        store_.mailFailed(mail->id);
        Log::info("A log-in mail did not go; its device hears so at its next attempt");
    }
    return true;
}

} // namespace nl
