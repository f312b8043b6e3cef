/*
 * Shows a long data list with item objects just for the stretch in view, taking them from a pool
 * and giving them back as the content moves. Init measures the view and sets up the pool,
 * SetItemDataList totals the sizes, and SetScrollPosition lays out the visible stretch from
 * scratch. After that Update compares the content's position with _prePosition and lets StepToward
 * drop or add items at the ends, so _showItemList stays a run of consecutive indices.
 * _directionFactor, -1 for vertical and 1 for horizontal, lets both directions share the same
 * formulas.
 */
#include "widgets/lists/UnlimitedList.h"

#include "engine/ui/controls/ScrollRect.h"

namespace qz {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

void UnlimitedItem::Init(int index, const Value& itemData, const Ref<UnlimitedList>& list) {
    Index = index;
    _list = list;
    _baseItemData = itemData;
    _rectTransform = GetComponent<RectTransform>();
    if (_rectTransform && list) {
        // Has to follow AttachChild, whose offsets would otherwise overwrite this size.
        _rectTransform->SetSizeWithCurrentAnchors(list->IsVertical() ? 1 : 0, list->ItemSize(itemData));
    }
}

float UnlimitedItem::Position() const {
    const Ref<RectTransform> rect = _rectTransform ? _rectTransform : GetComponent<RectTransform>();
    const bool vertical = !_list || _list->IsVertical();
    return vertical ? rect->AnchoredPosition().y : rect->AnchoredPosition().x;
}

// Only the scroll axis differs from the template: with the template at (20, 0, 0), -330 in a
// vertical list gives (20, -330, 0). An item without a list counts as vertical and keeps its own
// other coordinates.
void UnlimitedItem::SetPosition(float position) {
    const Ref<RectTransform> rect = _rectTransform ? _rectTransform : GetComponent<RectTransform>();
    Vector3 placed = _list ? _list->TemplatePosition() : rect->AnchoredPosition3D();
    placed[!_list || _list->IsVertical() ? 1 : 0] = position;
    rect->SetAnchoredPosition3D(placed);
}

void UnlimitedList::ItemObjPool::Init(const Ref<GameObject>& recyle_root, const Ref<GameObject>& temp) {
    _root = recyle_root;
    _temp = temp;
}

// Hands out the object recycled longest ago, or a new copy when none is left. A recycled one is
// still inactive and under the cache root until AttachChild takes it over.
Ref<GameObject> UnlimitedList::ItemObjPool::Get() {
    std::erase_if(objList, [](const Ref<GameObject>& obj) { return !obj; });
    if (objList.empty()) return engine::Instantiate(_temp, _root->GetTransform(), false);
    const Ref<GameObject> obj = objList.front();
    objList.erase(objList.begin());
    obj->GetTransform()->SetLocalScale(_temp->GetTransform()->LocalScale());
    return obj;
}

void UnlimitedList::ItemObjPool::Recycle(const Ref<GameObject>& obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->GetTransform()->SetParent(_root->GetTransform(), true);
    objList.push_back(obj);
}

void UnlimitedList::Describe(TypeBuilder<UnlimitedList>& type) {
    type.Field("_direction", &UnlimitedList::_direction);
}

// Returns false when the template is missing or lacks an UnlimitedItem; the pool and size function
// are then not set, so the list must not be filled.
bool UnlimitedList::Init(const Ref<GameObject>& temp, float spacing, SizeFunction getItemSizeFun) {
    _cacheRoot = GameObject::Create("cache_root", GetTransform());
    _cacheRoot->GetTransform()->SetParent(GetTransform(), false);
    const auto scroll = GetComponent<engine::ScrollRect>();
    _content = scroll ? scroll->content : nullptr;
    const Ref<RectTransform> view = scroll ? scroll->ViewRect() : GetComponent<RectTransform>();
    _directionFactor = IsVertical() ? -1 : 1;
    _viewSize = view ? view->GetRect().Size()[IsVertical() ? 1 : 0] : 0;
    _original_content_pos = ContentPositon();
    _itemTemp = temp;
    if (temp) temp->SetActive(false);
    _spacing = spacing;
    if (!temp || !temp->GetComponent<UnlimitedItem>()) return false;
    const auto rect = temp->GetComponent<RectTransform>();
    _tempOffsetMin = rect->OffsetMin();
    _tempOffsetMax = rect->OffsetMax();
    _getItemSizeFun = std::move(getItemSizeFun);
    _itemObjPool.Init(_cacheRoot, temp);
    return true;
}

Vector3 UnlimitedList::TemplatePosition() const {
    const auto rect = _itemTemp ? _itemTemp->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition3D() : Vector3();
}

float UnlimitedList::ContentPositon() const {
    if (!_content) return 0;
    return IsVertical() ? _content->AnchoredPosition().y : _content->AnchoredPosition().x;
}

void UnlimitedList::SetContentPositon(float position) {
    if (!_content) return;
    engine::Vector2 placed = _content->AnchoredPosition();
    placed[IsVertical() ? 1 : 0] = position;
    _content->SetAnchoredPosition(placed);
}

Value UnlimitedList::GetItemData(int index) const {
    if (!_dataList) throw ArgumentOutOfRangeException("index");
    return _dataList->GetValue(index);
}

Ref<GameObject> UnlimitedList::ContentGo() const {
    return _content ? _content->GetGameObject() : nullptr;
}

// ClearAll comes first because it also drops _dataList. Without fill_content nothing is shown
// here; the next Update fills the list, as it finds _showItemList empty.
void UnlimitedList::SetItemDataList(std::shared_ptr<IList> dataList, bool reset_position, bool fill_content) {
    ClearAll();
    _dataList = std::move(dataList);
    _contentSize = 0;
    // Spacing counts only between items: three of 100 with spacing 10 make 320.
    for (int i = 0; i < _itemCount(); ++i) _contentSize += ItemSize(_dataList->GetValue(i)) + (i > 0 ? _spacing : 0);
    if (fill_content) SetScrollPosition(reset_position ? _original_content_pos : ContentPositon());
    if (_content) _content->SetSizeWithCurrentAnchors(IsVertical() ? 1 : 0, _contentSize);
}

void UnlimitedList::ClearAll() {
    _dataList = nullptr;
    for (const Ref<UnlimitedItem>& item : std::exchange(_showItemList, {})) {
        if (item) _itemObjPool.Recycle(item->GetGameObject());
    }
    _min_show_index = 0;
    _max_show_index = 0;
    lastWay_ = 0;
}

// Takes the content's present position as the one to reset to, so the list stays where it was,
// within the new limits. A local holds the data because ClearAll drops the member.
void UnlimitedList::ResetSize() {
    const auto scroll = GetComponent<engine::ScrollRect>();
    if (const Ref<RectTransform> view = scroll ? scroll->ViewRect() : nullptr) {
        _viewSize = view->GetRect().Size()[IsVertical() ? 1 : 0];
    }
    _original_content_pos = ContentPositon();
    const std::shared_ptr<IList> data = _dataList;
    ClearAll();
    SetItemDataList(data, true, true);
}

// Walks the data from index 0, since sizes can differ and each start depends on the items before
// it. The cost therefore grows with the index reached, which StepToward avoids for small moves.
void UnlimitedList::SetScrollPosition(float pos) {
    const float hidden = _contentSize - _viewSize;
    // A vertical list scrolls from 0 up to hidden, a horizontal one from 0 down to -hidden. The
    // size test also keeps clamp from getting a lower bound above its upper one.
    if (IsVertical()) {
        SetContentPositon(_contentSize < _viewSize || pos < 0 ? 0 : std::min(pos, hidden));
    } else {
        SetContentPositon(_contentSize < _viewSize ? 0 : std::clamp(pos, -hidden, 0.f));
    }
    for (const Ref<UnlimitedItem>& item : std::exchange(_showItemList, {})) {
        if (item) _itemObjPool.Recycle(item->GetGameObject());
    }
    lastWay_ = 0;
    const float d = static_cast<float>(_directionFactor);
    // Distance scrolled from the start, with the same sign both ways: a vertical y of 250 and a
    // horizontal x of -250 both give 250.
    const float p = -ContentPositon() * d;
    float s = 0;
    for (int index = 0; index < _itemCount(); ++index) {
        const Value entry = _dataList->GetValue(index);
        const float z = ItemSize(entry);
        // With sizes of 100, spacing 10, a view of 300 and p = 250, items 0 and 1 end at 100 and
        // 210 and are skipped, items 2 to 5 start at 220 to 550 and are shown, and item 6 at 660
        // ends the loop.
        if (s + z > p) {
            if (s > p + _viewSize) break;
            const Ref<UnlimitedItem> item = TakeItem(index);
            if (!item) break;
            item->SetPosition(s * d);
            _showItemList.push_back(item);
        }
        s += z + _spacing;
    }
    SetShownIndices();
    // Keeps the next Update from taking this jump for a scroll.
    _prePosition = ContentPositon();
}

// Both are 0 when nothing is shown, just as when only item 0 is, so emptiness has to be read from
// _showItemList.
void UnlimitedList::SetShownIndices() {
    _min_show_index = _showItemList.empty() ? 0 : _showItemList.front()->Index;
    _max_show_index = _showItemList.empty() ? 0 : _showItemList.back()->Index;
}

// Content of 1090 in a view of 300 gives 790 in a vertical list and -790 in a horizontal one;
// content that fits gives 0.
void UnlimitedList::GoTail() {
    SetScrollPosition(-std::max(_contentSize - _viewSize, 0.f) * static_cast<float>(_directionFactor));
}

void UnlimitedList::UpdateShow() {
    for (const Ref<UnlimitedItem>& item : std::vector(_showItemList)) {
        if (item) item->UpdateUI();
    }
}

Ref<UnlimitedItem> UnlimitedList::GetLastItem() const {
    return _showItemList.empty() ? nullptr : _showItemList.back();
}

// Restoring the template's offsets wipes the size and place a recycled item had;
// UnlimitedItem::Init and SetPosition then set new ones.
void UnlimitedList::AttachChild(const Ref<GameObject>& obj) {
    obj->SetActive(true);
    obj->GetTransform()->SetParent(_content, false);
    obj->GetTransform()->SetLocalScale(_itemTemp->GetTransform()->LocalScale());
    const auto rect = obj->GetComponent<RectTransform>();
    rect->SetOffsetMax(_tempOffsetMax);
    rect->SetOffsetMin(_tempOffsetMin);
}

Ref<UnlimitedItem> UnlimitedList::TakeItem(int index) {
    if (!_content || !_itemTemp) return nullptr;
    const Ref<GameObject> obj = _itemObjPool.Get();
    AttachChild(obj);
    const Ref<UnlimitedItem> item = obj->GetComponent<UnlimitedItem>();
    item->Init(index, _dataList->GetValue(index), Ref<UnlimitedList>(this));
    return item;
}

void UnlimitedList::Drop(const Ref<UnlimitedItem>& item) {
    item->Clear();
    _itemObjPool.Recycle(item->GetGameObject());
}

// Drops at most one item at the end being left, adds at most one at the other, and tells whether
// anything changed. A positive way leads to later items. _showItemList must not be empty on entry.
bool UnlimitedList::StepToward(int way, float pos) {
    const float d = static_cast<float>(_directionFactor);
    const auto z = [&](const Ref<UnlimitedItem>& item) { return ItemSize(_dataList->GetValue(item->Index)); };
    bool changed = false;
    if (way > 0) {
        const Ref<UnlimitedItem> first = _showItemList.front();
        // Tests whether the item ends before the view begins. In a vertical list at pos 250 with
        // sizes of 100, an item at -110 gives -140 + 100 = -40 and is dropped; one at -220 gives
        // -30 + 100 = 70 and stays.
        if ((pos + first->Position()) * d + z(first) < 0) {
            Drop(first);
            _showItemList.erase(_showItemList.begin());
            _min_show_index += 1;
            changed = true;
            // With no neighbour left to place the next item beside, the layout starts over from
            // the position.
            if (_showItemList.empty()) {
                SetScrollPosition(pos);
                return true;
            }
        }
        const Ref<UnlimitedItem> last = _showItemList.back();
        if (_max_show_index < _itemCount() - 1 && (pos + last->Position()) * d + z(last) < _viewSize) {
            const float place = last->Position() + (z(last) + _spacing) * d;
            if (const Ref<UnlimitedItem> item = TakeItem(_max_show_index + 1)) {
                // The index moves only once the item exists, so it keeps matching the end of
                // _showItemList.
                _max_show_index += 1;
                item->SetPosition(place);
                _showItemList.push_back(item);
                changed = true;
            }
        }
        return changed;
    }
    const Ref<UnlimitedItem> last = _showItemList.back();
    if ((pos + last->Position()) * d > _viewSize) {
        Drop(last);
        _showItemList.pop_back();
        _max_show_index -= 1;
        changed = true;
        if (_showItemList.empty()) {
            SetScrollPosition(pos);
            return true;
        }
    }
    const Ref<UnlimitedItem> first = _showItemList.front();
    if (_min_show_index > 0 && (pos + first->Position()) * d > 0) {
        if (const Ref<UnlimitedItem> item = TakeItem(_min_show_index - 1)) {
            _min_show_index -= 1;
            // Uses the new item's own size, as it must end one spacing before the current first:
            // in a vertical list with size 100 and spacing 10, -220 leads to -110.
            item->SetPosition(first->Position() - (z(item) + _spacing) * d);
            _showItemList.insert(_showItemList.begin(), item);
            changed = true;
        }
    }
    return changed;
}

void UnlimitedList::Update() {
    if (!_dataList || _itemCount() == 0) return;
    const float pos = ContentPositon();
    if (_showItemList.empty()) {
        SetScrollPosition(pos);
        return;
    }
    const float d = static_cast<float>(_directionFactor);
    if (pos * d != _prePosition * d) {
        // Scrolling forward raises y in a vertical list and lowers x in a horizontal one; both
        // lower pos * d and give 1.
        lastWay_ = pos * d < _prePosition * d ? 1 : -1;
        StepToward(lastWay_, pos);
        // Read again because StepToward may have rebuilt the list and clamped the content's
        // position.
        _prePosition = ContentPositon();
        return;
    }
    // A fling or a jump of the scroll bar may leave gaps when the content stops: go on until they are filled.
    if (lastWay_ != 0 && !StepToward(lastWay_, pos)) lastWay_ = 0;
}

}  // namespace qz
