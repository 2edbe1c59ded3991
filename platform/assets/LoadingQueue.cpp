#include "platform/assets/LoadingQueue.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace nl {
namespace {

/// Enough to read ahead of the main thread; more would only crowd the GPU driver's own threads.
constexpr std::size_t MOST_WORKERS = 4;

struct Batch {
    std::vector<std::filesystem::path> files;
    std::vector<std::promise<AssetFile>> read;
};

/// Each worker takes every n-th file, so that all of them keep close to the front of the queue.
void readEvery(Batch& batch, std::size_t first, std::size_t step) {
    for (std::size_t i = first; i < batch.files.size(); i += step) {
        try {
            batch.read[i].set_value(readAssetFile(batch.files[i]));
        } catch (...) {
            batch.read[i].set_exception(std::current_exception());
        }
    }
}

} // namespace

void LoadingQueue::add(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files) {
        files_.push_back({file, {}});
    }
    unread_ += files.size();
}

void LoadingQueue::startReading() {
    std::erase_if(workers_, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const auto batch = std::make_shared<Batch>();
    for (auto queued = files_.end() - static_cast<std::ptrdiff_t>(unread_); queued != files_.end(); ++queued) {
        batch->files.push_back(queued->path);
        queued->ahead = batch->read.emplace_back().get_future();
    }
    const std::size_t workers =
        std::min({MOST_WORKERS, unread_, std::max<std::size_t>(std::thread::hardware_concurrency(), 1)});
    for (std::size_t first = 0; first < workers; ++first) {
        workers_.push_back(
            std::async(std::launch::async, [batch, first, workers] { readEvery(*batch, first, workers); }));
    }
    unread_ = 0;
}

AssetFile LoadingQueue::takeFront() {
    if (unread_ > 0) {
        startReading();
    }
    Queued& queued = files_.front();
    return queued.ahead.valid() ? queued.ahead.get() : readAssetFile(queued.path);
}

} // namespace nl
