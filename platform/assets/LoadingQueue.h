#pragma once

#include "platform/assets/AssetFile.h"

#include <deque>
#include <future>
#include <vector>

namespace nl {

/// The files still to load, in order. A few worker threads read and check them ahead, so that the main thread has only
/// to put what they hold in its place.
class LoadingQueue {
public:
    LoadingQueue() = default;
    LoadingQueue(const LoadingQueue&) = delete;
    LoadingQueue& operator=(const LoadingQueue&) = delete;
    /// Waits for the workers, which own all that they use.
    ~LoadingQueue() = default;

    /// The reading starts with the first `takeFront`, so that folders queued together share the workers.
    void add(const std::vector<std::filesystem::path>& files);

    bool empty() const { return files_.empty(); }
    std::size_t size() const { return files_.size(); }
    const std::filesystem::path& front() const { return files_.front().path; }

    /// What the front file holds, from a worker or else read now. Throws `FileError`. Until `pop`, a further call reads
    /// the file anew, so that a file mended after a fault is read as it now is.
    AssetFile takeFront();
    void pop() { files_.pop_front(); }

private:
    struct Queued {
        std::filesystem::path path;
        std::future<AssetFile> ahead;
    };

    void startReading();

    std::deque<Queued> files_;
    /// How many of the last files no worker has been given.
    std::size_t unread_ = 0;
    std::vector<std::future<void>> workers_;
};

} // namespace nl
