#include "frame/core/routine/Coroutine.h"

#include "engine/scene/Time.h"

namespace qz {

Coroutine::Coroutine(Routine enumerator, ExceptionHandler handler)
    : enumerators{std::move(enumerator)}, exceptionHandler(std::move(handler)) {}

std::shared_ptr<Coroutine> Coroutine::StartCoroutine(Routine enumerator, ExceptionHandler exceptionHandler) {
    return enumerator ? New<Coroutine>(std::move(enumerator), std::move(exceptionHandler)) : nullptr;
}

void Coroutine::Run() {
    const auto self = Shared(this);
    while (const auto wait = NextWait()) {
        if (wait->As<NextFrame>()) return;
        // An operation is a routine of frames in all but form: the next call asks it again.
        if (const auto* operation = wait->As<std::shared_ptr<Awaitable>>()) {
            enumerators.push_back([](std::shared_ptr<Awaitable> awaited) -> Routine {
                while (awaited->KeepWaiting()) co_yield NextFrame();
            }(*operation));
        }
    }
}

void Coroutine::RunUntilIsFinished() {
    while (!IsFinished && !IsSuspended) Run();
}

Routine Coroutine::EnumerableRun() {
    while (const auto wait = NextWait()) co_yield *wait;
}

std::optional<Yield> Coroutine::NextWait() {
    while (!IsFinished && !IsSuspended) {
        const Routine innermost = enumerators.back();
        if (!Step(innermost)) {
            enumerators.pop_back();
            IsFinished = enumerators.empty();
        } else if (const Routine* nested = innermost.Current().As<Routine>()) {
            enumerators.push_back(*nested);
        } else {
            return innermost.Current();
        }
    }
    return std::nullopt;
}

bool Coroutine::Step(const Routine& routine) {
    try {
        return routine.MoveNext();
    } catch (...) {
        LastException = std::current_exception();
        if (exceptionHandler) exceptionHandler(*this, {LastException});
        throw;
    }
}

Routine Coroutine::WaitForNumberOfFrames(unsigned frames) {
    for (; frames > 0; --frames) co_yield NextFrame();
}

Routine Coroutine::WaitForSeconds(float seconds) {
    for (; seconds > 0; seconds -= engine::Time::DeltaTime()) co_yield NextFrame();
}

}  // namespace qz
