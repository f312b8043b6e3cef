/*
 * Slides a ring of items by one shared track value. initLaterInStart gives each item a fixed
 * offset; value plus offset is its place, which the curves turn into x, scale and depth. A drag
 * changes curHorizontalValue and redraws at once, while a click, a button or a drag's end picks a
 * new curCenterItem and hands a target to LerpTweenToTarget. Update then glides there over the
 * following frames, and OnTweenOver moves the highlight. Items must be stored before
 * initLaterInStart runs, and must have woken, since sorting reads their mTrs.
 */
#include "widgets/lists/carousel/EnhanceScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Console.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Time.h"
#include "runtime/StableSort.h"
#include "runtime/text/Format.h"
#include "widgets/lists/carousel/DragEnhanceView.h"

namespace qz {

using namespace engine;

namespace {

/// The track repeats beyond 0 and 1, whatever the curves do past their keys.
float Evaluate(const AnimationCurve& curve, float place) {
    // Subtracting the floor also wraps negative places upward: 1.3 becomes 0.3 and -0.2 becomes
    // 0.8. Exactly 1 is left alone, so the curve's end can still be read.
    if (place < 0 || place > 1) place -= std::floor(place);
    return curve.Evaluate(place);
}

}  // namespace

void EnhanceScrollView::Describe(TypeBuilder<EnhanceScrollView>& type) {
    type.Field("inputType", &EnhanceScrollView::inputType);
    type.Field("scaleCurve", &EnhanceScrollView::scaleCurve);
    type.Field("positionCurve", &EnhanceScrollView::positionCurve);
    type.Field("depthCurve", &EnhanceScrollView::depthCurve);
    type.Field("startCenterIndex", &EnhanceScrollView::startCenterIndex);
    type.Field("cellWidth", &EnhanceScrollView::cellWidth);
    type.Field("yFixedPositionValue", &EnhanceScrollView::yFixedPositionValue);
    type.Field("lerpDuration", &EnhanceScrollView::lerpDuration);
    type.Field("moveOffset", &EnhanceScrollView::moveOffset);
    type.Field("sourceCamera", &EnhanceScrollView::sourceCamera);
    type.Field("listEnhanceItems", &EnhanceScrollView::listEnhanceItems);
    type.Field("factor", &EnhanceScrollView::factor);
    type.Method("initLaterInStart", &EnhanceScrollView::initLaterInStart);
    type.Method("OnBtnRightClick", &EnhanceScrollView::OnBtnRightClick);
    type.Method("OnBtnLeftClick", &EnhanceScrollView::OnBtnLeftClick);
}

void EnhanceScrollView::Awake() {
    instance_ = Ref<EnhanceScrollView>(this);
}

// Only stores; offsets, the middle item and the drag links stay as they were until
// initLaterInStart. That method uses the entries unchecked, so the list must hold no nulls.
void EnhanceScrollView::initEnhanceScrollView(const std::vector<Ref<EnhanceItem>>& _listItems, int startIndex) {
    listEnhanceItems = _listItems;
    startCenterIndex = startIndex;
}

void EnhanceScrollView::initEnhanceScrollViewByScript(const std::vector<Ref<GameObject>>& arr_eiList, int startIndex) {
    std::vector<Ref<EnhanceItem>> items;
    for (const Ref<GameObject>& object : arr_eiList) {
        // Null objects and objects without an EnhanceItem are skipped, so startIndex counts the
        // kept items: with an item, a null and an item, index 1 is the second item.
        if (const auto item = object ? object->GetComponent<EnhanceItem>() : nullptr) items.push_back(item);
    }
    initEnhanceScrollView(items, startIndex);
    initLaterInStart();
}

void EnhanceScrollView::initLaterInStart() {
    canChangeItem = true;
    const int count = CountOf(listEnhanceItems);
    // Without items there is nothing to place, and no middle item to take.
    if (count == 0) return;
    // The spacing is rounded to four decimals: 5 items give 0.2, 3 items give 0.3333.
    dFactor = static_cast<float>(std::nearbyint(10000.0 / count) / 10000);
    mCenterIndex = (count + 1) / 2 - 1;
    for (int i = count - 1, k = 0; i >= 0; --i, ++k) {
        const Ref<EnhanceItem>& item = listEnhanceItems[i];
        item->curveOffSetIndex = i;
        // Offsets rise with the list index, and the item with k equal to mCenterIndex gets 0. For
        // 5 items mCenterIndex is 2, so indices 0 to 4 get -0.4, -0.2, 0, 0.2 and 0.4; for 4 items
        // it is 1, and they get -0.5, -0.25, 0 and 0.25.
        item->dCurveCenterOffset = dFactor * static_cast<float>(mCenterIndex - k);
        item->SetSelectState(false);
        const Ref<EnhanceScrollView> self(this);
        if (inputType == InputSystemType::RayCastInput) {
            if (const auto drag = item->GetComponent<DragEnhanceView>()) drag->SetScrollView(self);
        } else if (const auto drag = item->GetComponent<UDragEnhanceView>()) {
            drag->SetScrollView(self);
        }
    }
    if (startCenterIndex < 0 || startCenterIndex >= count) {
        Console::Error("## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##");
        startCenterIndex = mCenterIndex;
    }
    Console::Log("EnhanceScrollView.startCenterIndex = " + ToText(startCenterIndex));
    // A separate copy, because sorting by x must not disturb listEnhanceItems, whose order the two
    // buttons step through.
    listSortedItems = listEnhanceItems;
    totalHorizontalWidth = cellWidth * static_cast<float>(count);
    curCenterItem = listEnhanceItems[startCenterIndex];
    // Solves value + offset = 0.5 for the start item: an offset of 0.4 needs the value 0.1.
    curHorizontalValue = 0.5f - curCenterItem->dCurveCenterOffset;
    LerpTweenToTarget(0, curHorizontalValue, false);
    EnableDrag(true);
}

void EnhanceScrollView::Update() {
    if (!enableLerpTween || !IsSetUp()) return;
    mCurrentDuration = std::min(mCurrentDuration + Time::DeltaTime(), lerpDuration);
    // A duration of zero or less counts as finished, which avoids the division and ends the glide
    // in this frame.
    const float share = lerpDuration > 0 ? mCurrentDuration / lerpDuration : 1;
    UpdateEnhanceScrollView(originHorizontalValue + (curHorizontalValue - originHorizontalValue) * share);
    if (mCurrentDuration < lerpDuration) return;
    // Both flags are settled before the callback, so it may choose a new item and start another
    // glide without that being undone here.
    canChangeItem = true;
    enableLerpTween = false;
    OnTweenOver();
    // Calls a local copy, so the callback may replace updateCallBack while it runs.
    if (const Action callback = updateCallBack) {
        Console::Log("call updateCallBack() 2");
        callback();
    }
}

void EnhanceScrollView::UpdateEnhanceScrollView(float fValue) {
    const int count = CountOf(listEnhanceItems);
    // Walks a copy of the list, so a change to listEnhanceItems during the loop cannot invalidate
    // the iteration.
    for (const Ref<EnhanceItem>& item : std::vector(listEnhanceItems)) {
        if (!item) continue;
        const float place = fValue + item->dCurveCenterOffset;
        const float x = GetXPosValue(fValue, item->dCurveCenterOffset) - static_cast<float>(moveOffset);
        item->UpdateScrollViewItems(x, yFixedPositionValue, Evaluate(depthCurve, place), count,
                                    Evaluate(scaleCurve, place));
    }
}

float EnhanceScrollView::GetXPosValue(float sliderValue, float added) const {
    // The curve gives a share of the full width: with 5 items and a cellWidth of 10, a curve value
    // of 0.5 gives x = 25, before the caller takes off moveOffset.
    const float value = Evaluate(positionCurve, sliderValue + added) * totalHorizontalWidth;
    Console::Log("EnhanceScrollView::GetXPosValue(), sliderValue = " + ToText(sliderValue) +
                 ", added = " + ToText(added) + ", totalHorizontalWidth = " + ToText(totalHorizontalWidth) +
                 ", evaluateValue = " + ToText(value));
    return value;
}

void EnhanceScrollView::SortEnhanceItem() {
    // Items with equal x keep their earlier relative order, so their ranks do not swap from one
    // sort to the next.
    StableSort(listSortedItems, [](const Ref<EnhanceItem>& a, const Ref<EnhanceItem>& b) {
        return a->mTrs->LocalPosition().x < b->mTrs->LocalPosition().x;
    });
    for (int i = 0; i < CountOf(listSortedItems); ++i) listSortedItems[i]->curRealIndex = i;
}

// Without a tween the items are placed and highlighted at once, and curHorizontalValue is not
// written, so the caller must already have set it. With a tween only the endpoints and clock are
// set; Update does the moving.
void EnhanceScrollView::LerpTweenToTarget(float originValue, float targetValue, bool needTween) {
    if (!needTween) {
        SortEnhanceItem();
        originHorizontalValue = targetValue;
        UpdateEnhanceScrollView(targetValue);
        OnTweenOver();
    } else {
        originHorizontalValue = originValue;
        curHorizontalValue = targetValue;
        mCurrentDuration = 0;
    }
    enableLerpTween = needTween;
}

void EnhanceScrollView::OnTweenOver() {
    Console::Log("EnhanceScrollView::OnTweenOver() called!");
    // The old item is dimmed before the new one is lit: when a drag ends on the item it began
    // with, both are the same and it must finish highlighted.
    if (preCenterItem) preCenterItem->SetSelectState(false);
    if (curCenterItem) {
        curCenterItem->SetSelectState(true);
        _image = curCenterItem->image;
    }
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(const Ref<EnhanceItem>& selectItem) {
    // Refuses a choice while an earlier one is still gliding, and a choice of the item already in
    // the middle.
    if (!canChangeItem || !IsSetUp() || !selectItem || curCenterItem == selectItem) return;
    canChangeItem = false;
    preCenterItem = curCenterItem;
    curCenterItem = selectItem;
    const float centerX = Evaluate(positionCurve, 0.5f) * totalHorizontalWidth - static_cast<float>(moveOffset);
    const bool atOrLeft = selectItem->mTrs->LocalPosition().x <= centerX;
    SortEnhanceItem();
    const float steps = static_cast<float>(std::abs(curCenterItem->curRealIndex - preCenterItem->curRealIndex));
    // Each rank between the two items is one dFactor. With 5 items and the value at 0.5, choosing
    // the item two ranks to the left gives 0.5 + 2 x 0.2 = 0.9, which brings its offset of -0.4 to
    // 0.5.
    const float target = curHorizontalValue + (atOrLeft ? dFactor : -dFactor) * steps;
    LerpTweenToTarget(curHorizontalValue, target, true);
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(const Ref<GameObject>& clickItem) {
    Console::Log("EnhanceScrollView::SetHorizontalTargetItemIndex(GameObject clickItem) called");
    if (clickItem) SetHorizontalTargetItemIndex(clickItem->GetComponent<EnhanceItem>());
}

void EnhanceScrollView::OnBtnRightClick() {
    if (!IsSetUp()) return;
    const int count = CountOf(listEnhanceItems);
    // Steps by list order, not by x, and wraps from the last item to the first.
    SetHorizontalTargetItemIndex(listEnhanceItems[(CenterPlace() + 1) % count]);
}

void EnhanceScrollView::OnBtnLeftClick() {
    if (!IsSetUp()) return;
    const int count = CountOf(listEnhanceItems);
    // Adding the count first keeps the remainder from going negative: from place 0 of 5 it reaches
    // 4.
    SetHorizontalTargetItemIndex(listEnhanceItems[(CenterPlace() + count - 1) % count]);
}

void EnhanceScrollView::OnDragEnhanceViewMove(Vector2 delta) {
    Console::Log("EnhanceScrollView::OnDragEnhanceViewMove() called");
    if (!IsSetUp() || delta.x == 0) return;
    // The value may leave 0 to 1, as the curve lookup wraps it. With the default factor, a delta
    // of 100 shifts the track by 0.1.
    curHorizontalValue += delta.x * factor;
    UpdateEnhanceScrollView(curHorizontalValue);
}

void EnhanceScrollView::OnDragEnhanceViewEnd() {
    Console::Log("EnhanceScrollView::OnDragEnhanceViewEnd() called");
    if (!IsSetUp()) return;
    const float value = curHorizontalValue;
    const float half = value < 0 ? -0.5f : 0.5f;
    const float whole = std::trunc(value);
    const float share = std::abs(value - whole);
    Ref<EnhanceItem> chosen;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<EnhanceItem>& item : listEnhanceItems) {
        // Compares the value's fraction with the one that would centre this item. For 5 items and
        // a value of 1.27 the fraction is 0.27; the item with offset 0.2 needs 0.3 and wins, and
        // the target becomes 1 + 0.5 - 0.2 = 1.3. Negative values mirror this with -0.5. On a tie
        // the earlier item stays.
        const float distance = std::abs(std::abs(half - item->dCurveCenterOffset) - share);
        if (distance < nearest) {
            nearest = distance;
            chosen = item;
        }
    }
    preCenterItem = curCenterItem;
    curCenterItem = chosen;
    LerpTweenToTarget(value, whole + half - chosen->dCurveCenterOffset, true);
    // Blocks clicks and buttons until Update finishes the glide.
    canChangeItem = false;
}

void EnhanceScrollView::EnableDrag(bool isEnabled) {
    if (!isEnabled) {
        if (dragController) dragController->SetEnabled(false);
        return;
    }
    // Interface drags arrive through UDragEnhanceView, so only ray input needs a controller. It is
    // added once and then reused.
    if (inputType != InputSystemType::RayCastInput) return;
    if (!sourceCamera) return Console::Error("## Source Camera for drag scroll view is null ##");
    if (!dragController) dragController = GetGameObject()->AddComponent<EnhanceScrollViewDragController>();
    dragController->SetEnabled(true);
    dragController->SetTargetCameraAndMask(sourceCamera, LayerMask::GetMask({"UI"}));
}

int EnhanceScrollView::CenterPlace() const {
    const auto found = std::ranges::find(listEnhanceItems, curCenterItem);
    // The button handlers do arithmetic on this result; -1 makes the right button start at the
    // first item.
    return found == listEnhanceItems.end() ? -1 : static_cast<int>(found - listEnhanceItems.begin());
}

int EnhanceScrollView::getCurCenterItemIndexInFirstInputList() const {
    const int index = CenterPlace();
    Console::Log("EnhanceScrollView::getCurCenterItemIndexInFirstInputList(), center index = " + ToText(index));
    return index;
}

}  // namespace qz
