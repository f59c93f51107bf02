/*
 * Feeds one thread from a queue guarded by `mutex_`, which is released while a job runs, so that
 * others can add meanwhile.
 */
#include "engine/Worker.h"

namespace lantern {

Worker::Worker()
    : thread_([this](std::stop_token stop) {
          while (const auto job = awaitJob(stop))
              job();
      }) {}

void Worker::add(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    jobAdded_.notify_one();
}

std::function<void()> Worker::awaitJob(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still reports whether a job waits, so the queue runs empty first.
    if (!jobAdded_.wait(lock, std::move(stop), [this] { return !jobs_.empty(); })) return {};
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace lantern
