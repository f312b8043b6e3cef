#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "runtime/Ref.h"

namespace qz {

/// The identity of a function or member function, comparable across signatures. All zero for a lambda.
using FunctionKey = std::array<std::uintptr_t, 2>;

template <class F>
FunctionKey KeyOfFunction(F function) {
    static_assert(sizeof(F) <= sizeof(FunctionKey));
    FunctionKey key{};
    std::memcpy(key.data(), &function, sizeof(F));
    return key;
}

/// The part of a Delegate that does not depend on its signature.
class DelegateBase {
public:
    explicit operator bool() const { return callable_ != nullptr; }
    /// The object that it is bound to, if any.
    Ref<Object> Target() const { return callable_ ? callable_->target : nullptr; }
    /// True when its target is gone, so that calling it does nothing any more.
    bool IsExpired() const { return callable_ && !callable_->target.IsNone() && !callable_->target; }
    /// Looser than equality: also true for two lambdas that one expression made for one target.
    bool HasSameCode(const DelegateBase& other) const;
    std::size_t Hash() const;
    std::string ToString() const;

protected:
    struct Callable {
        virtual ~Callable();
        /// `object` is the Object behind `pointer`, if it is one.
        void Identify(const void* pointer, Object* object, FunctionKey key);

        Ref<Object> target;
        const void* address = nullptr;
        FunctionKey function{};
    };

    bool Equals(const DelegateBase& other) const;
    void Store(Callable* callable);
    std::shared_ptr<Callable> Pin() const;

    std::shared_ptr<Callable> callable_;
};

template <class Signature>
class Delegate;

/// The callback type. Two are equal when target and function are; a lambda equals its copies.
///
///     Action a = [] { ... };                  // a lambda or a function
///     Action b = {this, &View::Refresh};      // a method, its object held weakly
///     Action c = {this, [this] { ... }};      // a lambda that runs only while `this` is live
///     Action d = {Shared(this), &Job::Done};  // a method, its object kept alive
///
/// Once a weakly held target is gone, a call does nothing and returns a default value. An object that is still
/// in its constructor cannot be held weakly and is taken as a bare pointer: bind in OnConstructed instead.
template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F function) {
        FunctionKey key{};
        if constexpr (std::is_pointer_v<F> || std::is_base_of_v<DelegateBase, F>) {
            if (!function) return;
        }
        if constexpr (std::is_pointer_v<F>) key = KeyOfFunction(function);
        Store(new Model<F>(std::move(function)));
        callable_->function = key;
    }

    template <class T, class F>
        requires std::is_member_function_pointer_v<F> && std::is_invocable_r_v<R, F, T*, Args...>
    Delegate(T* target, F method)
        : Delegate(target, KeyOfFunction(method),
                   [target, method](Args... args) { return (target->*method)(std::forward<Args>(args)...); }) {}

    template <class T, class F>
        requires std::is_member_function_pointer_v<F> && std::is_invocable_r_v<R, F, T*, Args...>
    Delegate(const std::shared_ptr<T>& target, F method)
        : Delegate(target.get(), KeyOfFunction(method),
                   [target, method](Args... args) { return ((*target).*method)(std::forward<Args>(args)...); }) {}

    template <class T, class F>
        requires(!std::is_member_function_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(T* target, F function) : Delegate(target, FunctionKey{}, std::move(function)) {}

    template <class T, class F>
        requires std::is_constructible_v<Delegate, T*, F>
    Delegate(const Ref<T>& target, F function) : Delegate(&*target, std::move(function)) {}

    /// A callable that stands for the function `key` of `target` and equals any other that does.
    template <class T, class F>
    Delegate(T* target, FunctionKey key, F function) {
        Store(new Model<F>(std::move(function)));
        callable_->Identify(target, AsObject(target), key);
    }

    /// Throws NullReferenceException when empty. The call may reassign or destroy this delegate and its target.
    R operator()(Args... args) const {
        const auto callable = Pin();
        const auto target = callable->target.Lock();
        if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
            if (!target && !callable->target.IsNone()) return R();
        } else if (!callable->target.IsNone()) {
            (void)*callable->target;
        }
        return static_cast<Concept&>(*callable).Call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.Equals(b); }

private:
    struct Concept : Callable {
        virtual R Call(Args&&... args) = 0;
    };

    template <class F>
    struct Model final : Concept {
        explicit Model(F f) : body(std::move(f)) {}
        R Call(Args&&... args) override { return static_cast<R>(body(std::forward<Args>(args)...)); }
        F body;
    };
};

using Action = Delegate<void()>;

/// The multicast form: calls its listeners in the order in which they were added.
/// A call works on the list as it was when the call began. Not thread-safe.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener added twice runs twice; an empty one is ignored.
    void Add(Listener listener) {
        if (!listener) return;
        auto& listeners = Edit();
        if (listeners.size() == listeners.capacity()) std::erase_if(listeners, std::mem_fn(&Listener::IsExpired));
        listeners.push_back(std::move(listener));
    }

    /// Removes the last equal listener and tells whether there was one.
    bool Remove(const Listener& listener) {
        for (int i = Count() - 1; i >= 0; --i) {
            if ((*listeners_)[i] != listener) continue;
            auto& listeners = Edit();
            listeners.erase(listeners.begin() + i);
            return true;
        }
        return false;
    }

    void operator+=(Listener listener) { Add(std::move(listener)); }
    void operator-=(const Listener& listener) { Remove(listener); }
    void Clear() { listeners_.reset(); }
    int Count() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }
    explicit operator bool() const { return Count() > 0; }

    /// A listener that throws ends the call.
    void operator()(Args... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    /// For callers that guard each listener themselves.
    void ForEach(auto&& visit) const {
        if (const auto snapshot = listeners_) {
            for (const Listener& listener : *snapshot) visit(listener);
        }
    }

private:
    std::vector<Listener>& Edit() {
        if (!listeners_) {
            listeners_ = std::make_shared<std::vector<Listener>>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        }
        return *listeners_;
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace qz

template <class Signature>
struct std::hash<qz::Delegate<Signature>> {
    std::size_t operator()(const qz::Delegate<Signature>& delegate) const { return delegate.Hash(); }
};
