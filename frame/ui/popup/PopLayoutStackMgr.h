#pragma once

#include <deque>

#include "frame/ui/popup/PopLayout.h"

namespace qz {

/// A stage's queue of pop-ups that must not appear together: each opens a frame after the one before was disposed.
/// Main thread only.
class PopLayoutStackMgr : public engine::Script {
    QZ_TYPE(PopLayoutStackMgr, engine::Script, "QZFrame.PopLayoutStackMgr")

public:
    /// Makes and shows a pop-up. One that gives none or a disposed pop-up, or that throws, is passed over.
    using Factory = Delegate<std::shared_ptr<PopLayout>()>;

    bool IsShowing() const { return _showing; }
    /// Counts neither the entry that is showing nor the delayed ones.
    int StackCount() const { return CountOf(_popLayoutQueue); }
    /// While it is set, new entries are held back.
    bool DelayShow() const { return _delayShow; }
    void SetDelayShow(bool value);

    /// The callback runs, together with those of the other entries, when the queue has run dry.
    void PushPopLayout(Factory factory, Action callBack = nullptr);
    template <std::derived_from<PopLayout> T>
    void PushPopLayout(Action callBack = nullptr) {
        PushPopLayout(&MakeAndShow<T>, std::move(callBack));
    }
    /// Drops the waiting entries and their callbacks. The delayed ones stay, and so does the pop-up on screen, whose
    /// disposal then no longer concerns the queue.
    void Clear();

private:
    template <class T>
    static std::shared_ptr<PopLayout> MakeAndShow() {
        const std::shared_ptr<T> pop = New<T>();
        pop->show();
        return pop;
    }

    void ReqOpen();
    Routine DoOpen();
    void OnDisposeCallback();
    void GoOn();
    void DoCallback() { std::exchange(_callBack, {})(); }

    std::deque<Factory> _popLayoutQueue;
    Event<> _callBack;
    bool _showing = false;
    /// The pop-up that set `_showing`.
    std::weak_ptr<PopLayout> shown_;
    bool _wait_showing = false;
    std::deque<Factory> _delayedPopLayoutQueue;
    Event<> _delayedCallBack;
    bool _delayShow = false;
};

}  // namespace qz
