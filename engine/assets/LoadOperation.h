#pragma once

#include "engine/assets/AsyncOperation.h"

namespace qz::engine {

/// An operation that the engine keeps and drives, at the start of each frame, until it ends.
/// A failure is logged and ends it without a result.
class LoadOperation : public AsyncOperation {
    QZ_TYPE(LoadOperation, AsyncOperation, "Engine.LoadOperation")

public:
    /// Ends it inside the call, waiting for the workers.
    void Wait();

protected:
    LoadOperation() = default;
    void OnConstructed() override;

    /// Does what can be done now and tells whether that was all. With `wait` it blocks for what workers owe it.
    virtual bool Advance(bool wait) = 0;

private:
    static void AdvanceAll();
    void Step(bool wait);

    bool advancing_ = false;
};

}  // namespace qz::engine
