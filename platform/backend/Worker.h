#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace nl {

/// A thread that runs tasks one after another, in the order in which they fall due. Tasks must not throw.
class Worker {
public:
    using Task = std::function<void()>;
    using Time = std::chrono::steady_clock::time_point;

    Worker();
    /// Runs the tasks that are due and drops the rest.
    ~Worker();

    void post(Task task, std::chrono::milliseconds delay = {});
    /// Waits until no task is running or due, or until the deadline.
    void waitUntilIdle(Time deadline);

    static Time now() { return std::chrono::steady_clock::now(); }

private:
    void run();
    bool hasDueTask() const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<Time, Task> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace nl
