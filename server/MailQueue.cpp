#include "server/MailQueue.h"

#include "platform/runtime/Log.h"

namespace nl {
namespace {

/// A mail server takes a few connections at once; more would only wait there.
constexpr int SENDERS = 4;
/// More than the mails that one network address may ask for, and few enough to send within their links' lifetime.
constexpr std::size_t MAX_WAITING = 500;

} // namespace

MailQueue::MailQueue(MailSettings settings) : mailer_(std::move(settings)) {
    for (int count = 0; count < SENDERS; ++count) {
        senders_.emplace_back([this] { sendUntilClosed(); });
    }
}

MailQueue::~MailQueue() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        if (!waiting_.empty()) {
            Log::info("{} log-in mails were not sent before the server stopped", waiting_.size());
        }
        waiting_.clear();
    }
    mailer_.abort();
    wake_.notify_all();
    for (std::thread& sender : senders_) {
        sender.join();
    }
}

bool MailQueue::post(std::string to, std::string subject, std::string text, Done done) {
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.size() >= MAX_WAITING) {
            return false;
        }
        waiting_.push_back({std::move(to), std::move(subject), std::move(text), std::move(done)});
    }
    wake_.notify_one();
    return true;
}

void MailQueue::sendUntilClosed() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (closing_) {
            return;
        }
        const Mail mail = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        const bool sent = mailer_.send(mail.to, mail.subject, mail.text);
        try {
            mail.done(sent);
        } catch (const std::exception& error) {
            Log::error("A sent mail could not be noted: {}", error.what());
        }
        lock.lock();
    }
}

} // namespace nl
