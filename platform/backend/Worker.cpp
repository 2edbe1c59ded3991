/*
 * Runs posted tasks on one thread, which sleeps until the earliest entry of tasks_ falls due.
 * mutex_ guards the map and both flags but is released while a task runs, so a task may itself
 * post. One condition variable, changed_, wakes both the thread and the callers of
 * waitUntilIdle().
 */
#include "platform/backend/Worker.h"

namespace nl {

// The thread starts here, so thread_ must stay the last member, after all that run() uses.
Worker::Worker() : thread_([this] { run(); }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::post(Task task, std::chrono::milliseconds delay) {
    const std::scoped_lock lock(mutex_);
    tasks_.emplace(now() + delay, std::move(task));
    changed_.notify_all();
}

void Worker::waitUntilIdle(Time deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return !busy_ && !hasDueTask(); });
}

bool Worker::hasDueTask() const {
    return !tasks_.empty() && tasks_.begin()->first <= now();
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Due tasks come before the check of stopping_, which is how the destructor still gets
        // them run.
        if (hasDueTask()) {
            const auto next = tasks_.extract(tasks_.begin());
            busy_ = true;
            lock.unlock();
            next.mapped()();
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        } else if (stopping_) {
            return;
        } else if (tasks_.empty()) {
            changed_.wait(lock);
        } else {
            changed_.wait_until(lock, Time(tasks_.begin()->first));
        }
    }
}

} // namespace nl
