#pragma once

#include <algorithm>

#include "runtime/Delegate.h"
#include "runtime/ScopeExit.h"

namespace qz {

/// An ordered list of callbacks that is walked live, unlike an Event. During a pass, a removed callback is not
/// called and makes no other be skipped; an appended one is called, unless it has already run in this pass and was
/// removed and added again. The list must outlive its passes.
template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    /// A callback added twice runs twice.
    void Add(Callback callback) {
        entries_.push_back({std::move(callback), ++lastSerial_, pass_ ? pass_->reached : 0});
    }

    /// Removes the first equal callback and tells whether there was one.
    bool Remove(const Callback& callback) {
        const auto entry = std::ranges::find(entries_, callback, &Entry::callback);
        if (entry == entries_.end()) return false;
        Erase(entry);
        return true;
    }

    void Clear() {
        while (!entries_.empty()) Erase(entries_.end() - 1);
    }

    bool Contains(const Callback& callback) const {
        return std::ranges::find(entries_, callback, &Entry::callback) != entries_.end();
    }
    int Count() const { return static_cast<int>(entries_.size()); }

    /// A callback that throws ends the pass.
    void operator()(Args... args) {
        ForEach([&](const Callback& callback) { callback(args...); });
    }

    /// One pass, for callers that do more than call.
    void ForEach(auto&& visit) {
        Pass pass{.outer = pass_, .lastOriginal = lastSerial_};
        pass_ = &pass;
        const ScopeExit leave([&] { pass_ = pass.outer; });
        while (true) {
            const auto next = std::ranges::upper_bound(entries_, pass.reached, {}, &Entry::serial);
            if (next == entries_.end()) return;
            pass.reached = next->serial;
            if (!pass.HasRun(*next)) visit(Callback(next->callback));
        }
    }

private:
    struct Entry {
        Callback callback;
        std::uint64_t serial;
        /// The serial of the callback that was running when this one was added, or 0.
        std::uint64_t addedBy;
    };

    struct Pass {
        /// A callback that binds itself anew often does so with a fresh lambda, which equals nothing. The same code
        /// therefore counts as the same callback, but only where running it could go on without end.
        bool HasRun(const Entry& entry) const {
            return entry.serial > lastOriginal && std::ranges::any_of(spent, [&](const Entry& old) {
                       const bool mayLoop = entry.addedBy == old.serial || entry.addedBy > lastOriginal;
                       return mayLoop ? old.callback.HasSameCode(entry.callback) : old.callback == entry.callback;
                   });
        }

        Pass* outer;
        std::uint64_t lastOriginal;
        std::uint64_t reached = 0;
        /// Those that ran and were then removed.
        std::vector<Entry> spent;
    };

    void Erase(typename std::vector<Entry>::iterator entry) {
        // What the callback captured may come back here as it goes, so it goes once the list is whole again.
        const Entry removed = std::move(*entry);
        entries_.erase(entry);
        for (Pass* pass = pass_; pass; pass = pass->outer) {
            if (removed.serial <= pass->reached) pass->spent.push_back(removed);
        }
    }

    std::vector<Entry> entries_;
    std::uint64_t lastSerial_ = 0;
    Pass* pass_ = nullptr;
};

}  // namespace qz
