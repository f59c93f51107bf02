#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace lantern {

/// A thread that does jobs one after the other, so that each finds the scratch memory of the one before.
/// It finishes the jobs that wait before it ends.
class Worker {
public:
    Worker();

    template <class Job>
    auto run(Job job) {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        add([task] { (*task)(); });
        return result;
    }

private:
    void add(std::function<void()> job);
    /// Empty when the worker is to end.
    std::function<void()> awaitJob(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_;  ///< Last, so that it ends before what it uses.
};

}  // namespace lantern
