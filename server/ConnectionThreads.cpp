/*
 * Worker threads share one queue under one mutex, and closing lets them empty it before they are
 * joined.
 */
#include "server/ConnectionThreads.h"

namespace nl {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    // A woken thread counts as idle until it has the lock, so idle threads are weighed against all
    // waiting tasks: one idle and two tasks start another.
    if (idle_ < tasks_.size() && threads_.size() < limit_) {
        threads_.emplace_back([this] { serve(); });
    }
    wake_.notify_one();
}

void ConnectionThreads::shutdown() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    // Joined without the lock, which the threads need to finish.
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void ConnectionThreads::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        wake_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
        --idle_;
        if (tasks_.empty()) {
            return;
        }
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace nl
