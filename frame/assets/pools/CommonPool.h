#pragma once

#include <algorithm>

#include "engine/platform/Console.h"
#include "runtime/Exception.h"

namespace qz {

/// A stack of idle objects with hooks for taking and giving back. T is the handle by which they are held, a
/// `shared_ptr` or a Ref. Taking from, filling or giving back to a disposed pool throws. Main thread only.
template <class T>
class CommonPool {
public:
    using Hook = Delegate<void(const T&)>;

    explicit CommonPool(Hook actionOnGet = nullptr, Hook actionOnRelease = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    CommonPool(const CommonPool&) = delete;
    CommonPool& operator=(const CommonPool&) = delete;
    virtual ~CommonPool() = default;

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }
    bool IsDisposed() const { return disposed_; }

    /// The object that was given back last, or a new one.
    T Get() {
        RequireOpen();
        T element = TakeIdleOrNew();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T element) {
        RequireOpen();
        if (std::ranges::find(m_Stack, element) != m_Stack.end()) {
            engine::Console::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        MakeIdle(std::move(element));
    }

    /// Makes idle objects in advance.
    void Alloc(int count) {
        RequireOpen();
        for (int i = 0; i < count && !disposed_; ++i) MakeIdle(CountedAlloc());
    }

    /// Neither of these touches the objects that are handed out.
    virtual void Clear() {
        while (!m_Stack.empty()) Discard(Pop());
        countAll_ = 0;
    }
    virtual void Dispose() {
        Clear();
        disposed_ = true;
    }

protected:
    virtual T AllocObject() = 0;
    /// Ends an idle object that the pool lets go of.
    virtual void Discard(const T& /*element*/) {}

private:
    void RequireOpen() const {
        if (disposed_) throw InvalidOperationException("The pool has been disposed");
    }

    T Pop() {
        T element = std::move(m_Stack.back());
        m_Stack.pop_back();
        return element;
    }

    T CountedAlloc() {
        T element = AllocObject();
        ++countAll_;
        return element;
    }

    T TakeIdleOrNew() {
        while (!m_Stack.empty()) {
            T element = Pop();
            if constexpr (std::derived_from<T, RefBase>) {
                // The scene owns it, and may have destroyed it while it was idle.
                if (!element) {
                    --countAll_;
                    continue;
                }
            }
            return element;
        }
        return CountedAlloc();
    }

    /// The hook that has just run may have disposed the pool.
    void MakeIdle(T element) {
        if (disposed_) return Discard(element);
        m_Stack.push_back(std::move(element));
    }

    std::vector<T> m_Stack;
    Hook m_ActionOnGet;
    Hook m_ActionOnRelease;
    int countAll_ = 0;
    bool disposed_ = false;
};

}  // namespace qz
