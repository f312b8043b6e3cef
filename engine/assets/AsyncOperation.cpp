/*
 * Raises completion callbacks once, after done_ is set, so one added meanwhile runs at once.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/platform/Console.h"

namespace qz::engine {

void AsyncOperation::OnCompleted(Action callback) {
    if (done_) return callback();
    completed_ += std::move(callback);
}

void AsyncOperation::Complete() {
    if (std::exchange(done_, true)) return;
    // A callback may drop the last other owner.
    const auto self = Shared(this);
    RaiseGuarded(std::exchange(completed_, {}));
}

}  // namespace qz::engine
