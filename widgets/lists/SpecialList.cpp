/*
 * Drags a row of items along a line of slot markers and, when the drag ends, glides them so that
 * one lands on the middle marker. SetItem fills the row; Init caches the children, derives how
 * depth and scale change with distance, and hooks the drag callbacks of the container's
 * ListItemBehaviour. onDrag moves the items directly, while onEndDrag picks the middle item,
 * stores targets in _endPos and _endScale and hands over to RunActionMoving. The last glide to
 * finish reports through StopMiddleCallBack.
 */
#include "widgets/lists/SpecialList.h"

#include "frame/action/Actions.h"
#include "frame/core/scene/GameObjectList.h"
#include "widgets/lists/ListItemBehaviour.h"

namespace qz {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector3;

namespace {

std::vector<Ref<GameObject>> ChildrenOf(const Ref<GameObject>& parent) {
    std::vector<Ref<GameObject>> children;
    if (!parent) return children;
    for (const Ref<engine::Transform>& child : parent->GetTransform()->Children()) {
        children.push_back(child->GetGameObject());
    }
    return children;
}

Vector3 LocalPosition(const Ref<GameObject>& object) {
    return object->GetTransform()->LocalPosition();
}

}  // namespace

void SpecialList::Describe(TypeBuilder<SpecialList>& type) {
    type.Field("_screenScalerFactor", &SpecialList::_screenScalerFactor);
    type.Field("isCanSroll", &SpecialList::isCanSroll);
}

void SpecialList::Awake() {
    QZBehaviour::Awake();
    if (const auto list = GetComponent<GameObjectList>()) {
        if (!list->GameObjectLst.empty()) _content = list->GameObjectLst[0];
        if (list->GameObjectLst.size() > 1) _posContent = list->GameObjectLst[1];
    }
    if (_content && !_content->GetComponent<ListItemBehaviour>()) _content->AddComponent<ListItemBehaviour>();
    _posList = ChildrenOf(_posContent);
}

Vector3 SpecialList::SlotPosition(int slot) const {
    return LocalPosition(At(_posList, slot));
}

Vector3 SpecialList::SlotScale(int slot) const {
    return At(_posList, slot)->GetTransform()->LocalScale();
}

float SpecialList::Step() const {
    // Markers 1 and 2 stand for the spacing of the whole row. This needs three markers, which is
    // why SetItem and Init turn away shorter rows.
    return SlotPosition(2).x - SlotPosition(1).x;
}

void SpecialList::SetItem(const std::vector<Ref<GameObject>>& listitems, int offset) {
    const int slots = CountOf(_posList);
    if (slots <= 2 || !_content) return;
    for (int i = 0; i < CountOf(listitems); ++i) {
        const Ref<GameObject>& item = listitems[i];
        if (!item) continue;
        const auto transform = item->GetTransform();
        transform->SetParent(_content->GetTransform(), false);
        const int n = offset + i;
        if (n >= 0 && n < slots) {
            transform->SetLocalPosition(SlotPosition(n));
            transform->SetLocalScale(SlotScale(n));
        } else {
            const Vector3 last = SlotPosition(slots - 1);
            // Past either end the row goes on at the same spacing. With five slots 200 apart and
            // the last at x = 400, n = 6 gives 400 + 200 * 2 = 800, and n = -1 gives -600, one
            // step before the first.
            transform->SetLocalPosition({last.x + Step() * static_cast<float>(n - slots + 1), last.y, last.z});
        }
        if (const auto callback = StopMiddleCallBack; callback && n == MiddleSlot()) callback(i, item);
    }
    // Must follow the parenting above, since Init reads the container's children.
    Init();
}

void SpecialList::Init() {
    items = ChildrenOf(_content);
    _endPos.assign(items.size(), Vector3());
    _endScale.assign(items.size(), Vector3(1));
    // With fewer than three markers _middlePos stays unset, and the drag handlers return early
    // because of that.
    if (_posList.size() < 3) return;
    _middlePos = _posList[MiddleSlot()];
    const float step = Step();
    // Change per unit of distance, measured between markers 1 and 2. With z of -50 and -100 and a
    // step of 200 it is 50 / 200 = 0.25.
    _ZPosDeta = step != 0 ? (SlotPosition(1).z - SlotPosition(2).z) / step : 0;
    _scaleDeta = step != 0 ? (SlotScale(2).x - SlotScale(1).x) / step : 0;
    const auto behaviour = _content ? _content->GetComponent<ListItemBehaviour>() : nullptr;
    if (!behaviour) return;
    // Only empty callbacks are filled, so another Init does not replace a handler set elsewhere.
    if (!behaviour->OnItemDrag) behaviour->OnItemDrag = {this, &SpecialList::onDrag};
    if (!behaviour->OnItemEndDrag) behaviour->OnItemEndDrag = {this, &SpecialList::onEndDrag};
}

float SpecialList::GetPosZByPosX(float posx) const {
    const Vector3 middle = LocalPosition(_middlePos);
    // Capped at 0, so far items stop receding: from a middle at z = -100 with 0.25 per unit, 100
    // away gives -75, and 400 or more away gives 0.
    return std::min(0.f, middle.z + std::abs(posx - middle.x) * _ZPosDeta);
}

float SpecialList::GetScaleByPosX(float posx) const {
    // With a middle scale of 1 and _scaleDeta of 0.001, an item 100 away gets 0.9.
    return _middlePos->GetTransform()->LocalScale().x - std::abs(posx - LocalPosition(_middlePos).x) * _scaleDeta;
}

void SpecialList::onDrag(const Ref<GameObject>& /*go*/, PointerEventData& eventData) {
    if (!isCanSroll || !_middlePos) return;
    const float dx = eventData.delta.x * _screenScalerFactor;
    const Vector3 first = SlotPosition(0);
    const Vector3 last = SlotPosition(CountOf(_posList) - 1);
    for (const Ref<GameObject>& item : items) {
        if (!item) continue;
        const auto transform = item->GetTransform();
        const Vector3 at = transform->LocalPosition();
        const float x = at.x + dx;
        // Outside the markers an item keeps its scale and takes the first marker's height and
        // depth. It still moves with the pointer, so it can be dragged back in.
        if (x < first.x || x > last.x) {
            transform->SetLocalPosition({x, first.y, first.z});
        } else if (!(at.z >= 0 && (x == first.x || x == last.x))) {
            transform->SetLocalPosition({x, at.y, GetPosZByPosX(x)});
            transform->SetLocalScale(Vector3(GetScaleByPosX(x)));
        }
    }
}

int SpecialList::ChooseMiddle() const {
    const float middle = LocalPosition(_middlePos).x;
    const float half = Step() / 2;
    for (int k = 0; k < CountOf(items); ++k) {
        // The first item less than half a step away wins. With a step of 200, items at -100 and
        // 100 from the middle both miss this strict test, and the pass below picks the earlier.
        if (std::abs(LocalPosition(items[k]).x - middle) < half) return k;
    }
    // Items on both sides of the middle: the nearest stops there, the earlier of two as near.
    bool left = false;
    bool right = false;
    int nearest = 0;
    for (int k = 0; k < CountOf(items); ++k) {
        const float x = LocalPosition(items[k]).x;
        left = left || x < middle;
        right = right || x > middle;
        if (std::abs(x - middle) < std::abs(LocalPosition(items[nearest]).x - middle)) nearest = k;
    }
    return left && right ? nearest : -1;
}

void SpecialList::Place(int item, int slot) {
    _endPos[item] = SlotPosition(slot);
    _endScale[item] = SlotScale(slot);
}

void SpecialList::onEndDrag(const Ref<GameObject>& /*go*/, PointerEventData& /*eventData*/) {
    // Empty references go first: positions are read from each item below, and ActionEnd compares
    // its count with the size of this list.
    std::erase_if(items, [](const Ref<GameObject>& item) { return !item; });
    if (!isCanSroll || items.empty() || !_middlePos) return;
    _endPos.resize(items.size());
    _endScale.resize(items.size());
    const int count = CountOf(items);
    const int slots = CountOf(_posList);
    const int middle = MiddleSlot();
    const Vector3 middleAt = SlotPosition(middle);
    if (const int k = ChooseMiddle(); k >= 0) {
        const float shift = middleAt.x - LocalPosition(items[k]).x;
        for (int i = 0; i < count; ++i) {
            // Neighbours take slots by index, whatever their present distance. With k = 3 and the
            // middle at slot 2, item 1 goes to slot 0 and item 5 to slot 4.
            const int slot = middle + (i - k);
            if (slot >= 0 && slot < slots) {
                Place(i, slot);
            } else {
                const Vector3 at = LocalPosition(items[i]);
                // No marker is left for this item, so it travels as far sideways as item k does.
                _endPos[i] = {at.x + shift, at.y, 0};
                _endScale[i] = items[i]->GetTransform()->LocalScale();
            }
        }
        StopMiddleIndex = k;
    } else if (LocalPosition(items.front()).x > middleAt.x) {
        // Dragged past the start.
        const float shift = LocalPosition(items.front()).x - middleAt.x;
        for (int j = 0; j < count; ++j) {
            if (middle + j < slots) {
                Place(j, middle + j);
            } else {
                const Vector3 at = LocalPosition(items[j]);
                _endPos[j] = {at.x - shift, at.y, 0};
                _endScale[j] = SlotScale(slots - 1);
            }
        }
        StopMiddleIndex = 0;
    } else {
        // Dragged past the end.
        const float shift = middleAt.x - LocalPosition(items.back()).x;
        for (int j = 0; j < count; ++j) {
            // Counted from the back, so the last item takes the middle and earlier ones fill the
            // markers before it.
            const int i = count - 1 - j;
            if (middle - j >= 0) {
                Place(i, middle - j);
            } else {
                const Vector3 at = LocalPosition(items[i]);
                _endPos[i] = {at.x + shift, at.y, 0};
                _endScale[i] = SlotScale(0);
            }
        }
        StopMiddleIndex = count - 1;
    }
    StopMiddleObject = items[StopMiddleIndex];
    RunActionMoving();
}

void SpecialList::RunActionMoving() {
    for (int i = 0; i < CountOf(items) && i < CountOf(_endPos); ++i) {
        const Ref<GameObject>& item = items[i];
        if (!item) continue;
        // CCMoveBy3D takes a distance rather than a target, hence the difference.
        const Vector3 way = _endPos[i] - LocalPosition(item);
        RunAction(item,
                  New<CCSequence>(New<CCSpawn>(New<CCMoveBy3D>(0.1f, way), New<CCScaleTo3D>(0.1f, _endScale[i].x)),
                                  New<CCCallFuncN>(CCCallFuncN::Callback{this, &SpecialList::ActionEnd})));
    }
    const int children = _content ? _content->GetTransform()->ChildCount() : 0;
    _endPos.assign(children, Vector3());
    _endScale.assign(children, Vector3(1));
}

void SpecialList::ActionEnd(const std::shared_ptr<CCNode>& /*node*/) {
    movendNum += 1;
    // Every glide ends here, but only the one that completes the count resets it and reports.
    if (movendNum != CountOf(items)) return;
    movendNum = 0;
    if (const auto callback = StopMiddleCallBack) callback(StopMiddleIndex, StopMiddleObject);
}

}  // namespace qz
