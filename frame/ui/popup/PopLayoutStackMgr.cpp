/*
 * Opens queued pop-ups one after another. ReqOpen starts DoOpen, which waits a frame, opens the
 * front entry and listens for its disposal; that leads through OnDisposeCallback to GoOn, which
 * requests the next entry or, with the queue empty, runs the collected callbacks. _wait_showing
 * and _showing keep ReqOpen from starting while an entry is pending or on screen.
 */
#include "frame/ui/popup/PopLayoutStackMgr.h"

namespace qz {

void PopLayoutStackMgr::PushPopLayout(Factory factory, Action callBack) {
    (_delayShow ? _delayedCallBack : _callBack) += std::move(callBack);
    (_delayShow ? _delayedPopLayoutQueue : _popLayoutQueue).push_back(std::move(factory));
    if (!_delayShow) ReqOpen();
}

void PopLayoutStackMgr::SetDelayShow(bool value) {
    _delayShow = value;
    if (value) return;
    // Holding back is already off here, so the pushes below reach the live queue.
    std::exchange(_delayedCallBack, {}).ForEach([this](const Action& callBack) { _callBack += callBack; });
    for (Factory& factory : std::exchange(_delayedPopLayoutQueue, {})) PushPopLayout(std::move(factory));
}

void PopLayoutStackMgr::Clear() {
    // Else its disposal would end the turn of a pop-up that the queue opens after this.
    if (const auto pop = std::exchange(shown_, {}).lock())
        pop->DisposeCallback -= {this, &PopLayoutStackMgr::OnDisposeCallback};
    _popLayoutQueue.clear();
    _callBack.Clear();
    _showing = false;
    _wait_showing = false;
}

void PopLayoutStackMgr::ReqOpen() {
    if (_wait_showing || _showing || _popLayoutQueue.empty()) return;
    _wait_showing = true;
    StartCoroutine(DoOpen());
}

Routine PopLayoutStackMgr::DoOpen() {
    co_yield NextFrame();
    _wait_showing = false;
    // Clear may have run during the wait, and a later push may have started a second coroutine
    // that opened its entry first.
    if (_showing || _popLayoutQueue.empty()) co_return;

    const Factory factory = std::move(_popLayoutQueue.front());
    _popLayoutQueue.pop_front();
    std::shared_ptr<PopLayout> pop;
    if (factory) engine::Guarded([&] { pop = factory(); });
    // A disposed pop-up would not report its disposal any more, so the queue moves on by itself.
    if (pop && !pop->IsDisposed()) {
        pop->DisposeCallback += {this, &PopLayoutStackMgr::OnDisposeCallback};
        shown_ = pop;
        _showing = true;
    } else {
        GoOn();
    }
}

void PopLayoutStackMgr::OnDisposeCallback() {
    shown_.reset();
    _showing = false;
    GoOn();
}

void PopLayoutStackMgr::GoOn() {
    _popLayoutQueue.empty() ? DoCallback() : ReqOpen();
}

}  // namespace qz
