#pragma once

#include <future>

#include "runtime/Delegate.h"

namespace qz::engine {

/// The engine's few background threads, for reading and decoding. They start on first use and take jobs in order.
class Workers {
public:
    /// The future gives the job's result, or rethrows what left it. A job must not wait for another job.
    template <class F>
    static std::future<std::invoke_result_t<F>> Run(F job) {
        const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

    static bool HasFinished(const auto& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    static void Enqueue(Action job);
};

}  // namespace qz::engine
