#pragma once

#include <coroutine>
#include <exception>
#include <variant>
#include <vector>

#include "runtime/Delegate.h"

namespace qz {

class Yield;

/// A step-wise routine: a coroutine that starts at its first step and says with `co_yield` what it waits for.
///
///     co_yield NextFrame();
///     co_yield WaitForSeconds(0.5f);
///     co_yield LoadPanel(name);  // another routine, run inline
///     co_yield request;          // anything Awaitable
///
/// It takes its parameters by value and is never a capturing lambda. A routine that is a method of an Object keeps
/// that object's memory until it ends. Copies of a Routine are handles to the same run.
class [[nodiscard]] Routine {
public:
    class Promise;

    /// None. Yielding it waits one frame.
    Routine() = default;

    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const Routine&) const = default;

    /// Runs to the next `co_yield` of this routine alone and tells whether there was one.
    /// An exception ends the routine and leaves through this call.
    bool MoveNext() const;
    /// What the last step yielded.
    const Yield& Current() const;
    bool IsDone() const;

    /// Optional operations that whoever queues the routine may ask for; without one, asking does nothing.
    Routine WithExpedite(Action expedite) const;
    Routine WithStop(Action stop) const;
    void Expedite() const;
    void Stop() const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

/// Something that a routine can wait for. One that is already over costs no frame.
class Awaitable {
public:
    virtual ~Awaitable() = default;
    /// Asked once when yielded and then once a frame.
    virtual bool KeepWaiting() = 0;
};

/// An object that, when yielded, stands for a nested routine.
class RoutineSource {
public:
    virtual ~RoutineSource() = default;
    virtual Routine AsRoutine() = 0;
};

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedStep {};
/// Scaled game time.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
std::shared_ptr<Awaitable> WaitUntil(Delegate<bool()> condition);
std::shared_ptr<Awaitable> WaitWhile(Delegate<bool()> condition);

/// What a step of a routine waits for. A missing routine or operation stands for NextFrame.
class Yield {
public:
    Yield() = default;
    Yield(std::nullptr_t) {}
    Yield(NextFrame) {}
    Yield(WaitForEndOfFrame wait) : wait_(wait) {}
    Yield(WaitForFixedStep wait) : wait_(wait) {}
    Yield(WaitForSeconds wait) : wait_(wait) {}
    Yield(WaitForSecondsRealtime wait) : wait_(wait) {}
    Yield(Routine nested);
    Yield(std::shared_ptr<Awaitable> operation);
    template <std::derived_from<Awaitable> T>
    Yield(std::shared_ptr<T> operation) : Yield(std::shared_ptr<Awaitable>(std::move(operation))) {}
    template <std::derived_from<RoutineSource> T>
    Yield(const std::shared_ptr<T>& source) : Yield(source ? source->AsRoutine() : Routine()) {}
    Yield(const Yield&);
    Yield(Yield&&) noexcept;
    Yield& operator=(Yield other) noexcept;
    ~Yield();

    /// The wait as a T (one of the wait records, Routine or shared_ptr<Awaitable>), or null when it is another.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&wait_);
    }

private:
    std::variant<NextFrame, WaitForEndOfFrame, WaitForFixedStep, WaitForSeconds, WaitForSecondsRealtime, Routine,
                 std::shared_ptr<Awaitable>>
        wait_;
};

/// A routine together with the routines that it is nested into at the moment.
class RoutineStack {
public:
    explicit RoutineStack(Routine routine);

    /// Steps, entering and leaving nested routines at once, until one yields something else; false at the end.
    /// An exception ends every routine of the stack and leaves through this call.
    bool Advance();
    /// What the last Advance stopped at.
    const Yield& Current() const { return routines_.back().Current(); }
    /// Ends every routine, innermost first. A step that is running goes on to its next `co_yield` and no further.
    void Clear();

private:
    std::vector<Routine> routines_;
};

class Routine::Promise {
public:
    Promise() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit Promise(const Self& self, const Args&...) : owner_(self.weak_from_this().lock()) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield wait);
    void return_void() {}
    void unhandled_exception() { failure_ = std::current_exception(); }

private:
    friend class Routine;

    std::shared_ptr<const Object> owner_;
    Yield current_;
    std::exception_ptr failure_;
};

}  // namespace qz

template <>
struct std::coroutine_traits<qz::Routine> {
    using promise_type = qz::Routine::Promise;
};

/// `First` is the object of a method, which is why it alone may be a reference.
template <class First, class... Rest>
struct std::coroutine_traits<qz::Routine, First, Rest...> {
    static_assert(!std::is_same_v<First, const std::string&> && !std::is_same_v<First, std::string_view> &&
                      ((!std::is_reference_v<Rest> && !std::is_same_v<Rest, std::string_view>) && ...),
                  "A routine outlives the call that makes it: take its parameters by value");
    using promise_type = qz::Routine::Promise;
};
