/*
 * Supplies a recycling scroll view with cells and their contents. The view asks TakeCell for a
 * cell, FillCell to fill it and ReturnCell to put it away, while game code sets the item count and
 * starts refills or refreshes. Each path to the view goes through LoopScroll, which connects the
 * two on first use.
 */
#include "widgets/lists/recycling/LoopScrollCtrl.h"

namespace qz {

using namespace engine;

void LoopScrollCtrl::Describe(TypeBuilder<LoopScrollCtrl>& type) {
    type.Field("item", &LoopScrollCtrl::item);
    type.Method("RefillCells", static_cast<void (LoopScrollCtrl::*)(int)>(&LoopScrollCtrl::RefillCells));
    type.Method("SetDateCount", &LoopScrollCtrl::SetDateCount);
}

// Looks the view up on demand, so callers need not wait for Awake. A failed lookup is not
// remembered and is tried again at the next call.
Ref<CentringScrollView> LoopScrollCtrl::LoopScroll() {
    if (_scrollView) return _scrollView;
    _scrollView = GetComponent<CentringScrollView>();
    if (_scrollView) {
        _scrollView->objectSource = Ref<LoopScrollCtrl>(this);
        _scrollView->dataSource = Ref<LoopScrollCtrl>(this);
    }
    return _scrollView;
}

void LoopScrollCtrl::Awake() {
    LoopScroll();
}

void LoopScrollCtrl::Start() {
    if (const Ref<CentringScrollView> view = LoopScroll()) {
        view->CenterOnChild = CenterOnChild;
        view->MoveLastEnd = MoveLastEnd;
    }
}

// Pool entries that no longer exist are dropped on the way. With an empty pool and no template the
// result is null.
Ref<GameObject> LoopScrollCtrl::TakeCell(int /*index*/) {
    while (!_pool.empty()) {
        const Ref<Transform> cell = _pool.front();
        _pool.pop_front();
        // A pooled cell may have been destroyed with whatever held it.
        if (!cell) continue;
        cell->GetGameObject()->SetActive(true);
        return cell->GetGameObject();
    }
    return item ? Instantiate(item) : nullptr;
}

// The cell is parked, hidden, under this object until TakeCell shows it again.
void LoopScrollCtrl::ReturnCell(const Ref<Transform>& cell) {
    cell->GetGameObject()->SetActive(false);
    cell->SetParent(GetTransform(), false);
    _pool.push_back(cell);
}

void LoopScrollCtrl::FillCell(const Ref<Transform>& cell, int index) {
    if (const auto provide = OnProvideDelegate) provide(cell, index);
}

void LoopScrollCtrl::RefillCells(int count) {
    const Ref<CentringScrollView> view = LoopScroll();
    if (!view) return;
    // The count goes in first, because the refill works from it.
    view->totalCount = count;
    view->RefillCells(0, false, 0);
}

void LoopScrollCtrl::RefreshCells() {
    if (const Ref<CentringScrollView> view = LoopScroll()) view->RefreshCells();
}

void LoopScrollCtrl::RefreshCells(int count) {
    SetDateCount(count);
    RefreshCells();
}

void LoopScrollCtrl::SetDateCount(int count) {
    if (const Ref<CentringScrollView> view = LoopScroll()) view->totalCount = count;
}

}  // namespace qz
