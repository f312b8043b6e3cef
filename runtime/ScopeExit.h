#pragma once

#include <utility>

namespace qz {

/// Runs a function when the scope ends, however it ends. In a routine that includes being stopped.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    F action_;
};

}  // namespace qz
