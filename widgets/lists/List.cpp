/*
 * Keeps the caller's objects in list order under a content object and sizes that content to fit
 * its grid. Methods that change the list call Init first to find the content and the scroll view,
 * then Adopt to parent an item, then ResetListSize. _listItemGroup decides the count, and sibling
 * indices are set to match it, since the grid arranges the children. Separately, Update asks
 * LoadHeadCallBack for more entries as the content scrolls up.
 */
#include "widgets/lists/List.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "frame/core/scene/GameObjectList.h"
#include "widgets/lists/ListItemBehaviour.h"

namespace qz {

using engine::GameObject;
using engine::RectTransform;

namespace {

Ref<GameObject> FirstListed(const GameObject& object) {
    const auto list = object.GetComponent<GameObjectList>();
    return list && !list->GameObjectLst.empty() ? list->GameObjectLst[0] : nullptr;
}

// One spacing is added to the room because the last cell needs none: 320 wide with cells of 100
// and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing an exact fit.
// The result is at least 1, so LinesFor can divide by it.
int Fitting(float room, float cell, float spacing) {
    const int fit = FloorToInt<int>((room + spacing + 0.001f) / (cell + spacing));
    return fit < 2 ? 1 : fit;
}

int LinesFor(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

}  // namespace

void List::Describe(TypeBuilder<List>& type) {
    type.Field("_content", &List::_content);
    type.Field("_viewPort", &List::_viewPort);
    type.Field("_isVertical", &List::_isVertical);
    type.Field("_isAutoDestroy", &List::_isAutoDestroy);
    type.Field("IsLoadedHead", &List::IsLoadedHead);
    type.Field("InitialItemNum", &List::InitialItemNum);
    type.Field("BufferSize", &List::BufferSize);
}

const Ref<GameObject>& List::Content() {
    if (!_content) _content = FirstListed(*GetGameObject());
    return _content;
}

const Ref<GameObject>& List::ViewPort() {
    if (!_viewPort) {
        if (const auto child = GetTransform()->Find("Viewport")) _viewPort = child->GetGameObject();
    }
    return _viewPort;
}

const Ref<engine::ScrollRect>& List::scrollRect() {
    if (!_scrollRect) _scrollRect = GetComponent<engine::ScrollRect>();
    return _scrollRect;
}

// Fills only the references that are still empty, so those set in the fields win. What is not
// found stays empty and is looked for again at the next call.
void List::Init() {
    if (!GetGameObject()) return;
    if (!_content) _content = FirstListed(*GetGameObject());
    if (!_scrollRect) _scrollRect = GetComponent<engine::ScrollRect>();
    if (!_viewPort && _scrollRect && _scrollRect->viewport) _viewPort = _scrollRect->viewport->GetGameObject();
}

void List::Adopt(const Ref<GameObject>& item) {
    item->GetTransform()->SetParent(_content->GetTransform(), false);
    if (const auto behaviour = item->GetComponent<ListItemBehaviour>()) behaviour->ScrollRect = _scrollRect;
}

// Whether the old items are destroyed depends on the flag of the previous call, which is why
// _isAutoDestroy is overwritten only after the loop. Each old item is detached first, so one that
// is given again is parented anew along with the rest. Without a content the items are stored but
// neither parented nor measured.
void List::SetList(std::vector<Ref<GameObject>> gameobjectList, bool isVertical, bool isAutoDestroy) {
    Init();
    _isVertical = isVertical;
    for (const Ref<GameObject>& item : std::exchange(_listItemGroup, {})) {
        if (!item) continue;
        item->GetTransform()->SetParent(nullptr);
        // An item given again, as when the list is laid out anew, stays.
        if (_isAutoDestroy && std::ranges::find(gameobjectList, item) == gameobjectList.end()) engine::Destroy(item);
    }
    _listItemGroup = std::move(gameobjectList);
    _isAutoDestroy = isAutoDestroy;
    if (!_content) return;
    for (const Ref<GameObject>& item : std::vector(_listItemGroup)) {
        if (item) Adopt(item);
    }
    ResetListSize();
}

// Does not detach items or resize the content, so items that are not destroyed stay under it.
void List::Clear(bool destoryObject) {
    for (const Ref<GameObject>& item : std::exchange(_listItemGroup, {})) {
        if (destoryObject && item) engine::Destroy(item);
    }
}

// An index past the end appends: with 3 items, 9 becomes 3. A negative one throws before anything
// changes, and an empty item is ignored.
void List::AddItemBasedIndex(const Ref<GameObject>& listItem, int index) {
    Init();
    if (!listItem) return;
    if (index < 0) throw ArgumentOutOfRangeException("index");
    const int place = std::min(index, GetListItemCount());
    _listItemGroup.insert(_listItemGroup.begin() + place, listItem);
    if (!_content) return;
    Adopt(listItem);
    listItem->GetTransform()->SetSiblingIndex(place);
    ResetListSize();
}

void List::RemoveListItem(const Ref<GameObject>& listItem) {
    const auto found = std::ranges::find(_listItemGroup, listItem);
    if (found == _listItemGroup.end()) return;
    _listItemGroup.erase(found);
    ResetListSize();
}

// The index counts after the item is taken out: moving A to 2 in A, B, C gives B, C, A. The number
// of items is unchanged, so no resize is needed.
void List::ResetItemIndex(const Ref<GameObject>& listItem, int index) {
    Init();
    if (!listItem) return;
    const auto found = std::ranges::find(_listItemGroup, listItem);
    if (found == _listItemGroup.end()) return;
    if (index < 0) throw ArgumentOutOfRangeException("index");
    _listItemGroup.erase(found);
    const int place = std::min(index, GetListItemCount());
    _listItemGroup.insert(_listItemGroup.begin() + place, listItem);
    listItem->GetTransform()->SetSiblingIndex(place);
}

Ref<GameObject> List::GetListItemByIndex(int index) const {
    const Ref<GameObject> item = At(_listItemGroup, index);
    return item ? item : nullptr;
}

Ref<engine::GridLayoutGroup> List::Grid() {
    return Content() ? Content()->GetComponent<engine::GridLayoutGroup>() : nullptr;
}

// The content's width decides the columns, so it must be set before this is called. 10 items with
// 3 columns that fit give 4 rows.
int List::GetRows() {
    const auto grid = Grid();
    if (!grid) return 0;
    const float room =
        Content()->GetComponent<RectTransform>()->GetRect().width - static_cast<float>(grid->Padding().Horizontal());
    return LinesFor(GetListItemCount(), Fitting(room, grid->CellSize().x, grid->Spacing().x));
}

int List::GetLines() {
    const auto grid = Grid();
    if (!grid) return 0;
    const float room =
        Content()->GetComponent<RectTransform>()->GetRect().height - static_cast<float>(grid->Padding().Vertical());
    return LinesFor(GetListItemCount(), Fitting(room, grid->CellSize().y, grid->Spacing().y));
}

// Vertical: 4 rows of 100 with spacing 10 give 100 + 3 * 110 + 10 = 440, plus the top padding.
// Horizontal: every item counts as a column of its own, so 5 such items give 100 + 4 * 110 + 10 =
// 550, plus the left padding.
void List::ResetListSize() {
    const auto grid = Grid();
    if (!grid) return;
    const auto rect = Content()->GetComponent<RectTransform>();
    const engine::Vector2 cell = grid->CellSize();
    const engine::Vector2 spacing = grid->Spacing();
    if (_isVertical) {
        const float height = cell.y + (cell.y + spacing.y) * static_cast<float>(GetRows() - 1) +
                             static_cast<float>(grid->Padding().top) + 10;
        rect->SetSizeWithCurrentAnchors(1, height);
    } else {
        const float width = cell.x + (cell.x + spacing.x) * static_cast<float>(GetListItemCount() - 1) +
                            static_cast<float>(grid->Padding().left) + 10;
        rect->SetSizeWithCurrentAnchors(0, width);
    }
}

void List::ScrollItemToViewPort(int itemIndex) {
    Init();
    const auto grid = Grid();
    if (!grid || !ViewPort()) return;
    const int axis = _isVertical ? 1 : 0;
    const float offset =
        itemIndex <= 0 ? 0 : static_cast<float>(itemIndex) * (grid->CellSize()[axis] + grid->Spacing()[axis]);
    const auto content = Content()->GetComponent<RectTransform>();
    const float limit =
        content->GetRect().Size()[axis] - ViewPort()->GetComponent<RectTransform>()->GetRect().Size()[axis];
    engine::Vector3 position = content->LocalPosition();
    const float placed = limit < 0 ? 0 : std::min(offset, limit);
    if (_isVertical) {
        position.y = placed;
    } else {
        position.x = -placed;
    }
    content->SetLocalPosition(position);
}

void List::SetGridEnabled(bool enabled) {
    if (const auto grid = Grid()) grid->SetEnabled(enabled);
}

void List::SetScrollEnabled(bool enabled) {
    if (const auto scroll = scrollRect()) scroll->SetEnabled(enabled);
}

void List::InitLoadHead() {
    if (const auto callback = LoadHeadCallBack) {
        callback(0);
        callback(BufferSize);
    }
}

// Takes at most one step a frame, each needing BufferSize more lines of scroll. With lines of 110,
// BufferSize 10 and InitialItemNum 20, entry 20 is asked for as soon as y is 0 or more, entry 30
// at 1100 and entry 40 at 2200. SetList and Clear leave loadedBufferSize as it is.
void List::Update() {
    if (!IsLoadedHead || !Content()) return;
    const auto grid = Grid();
    if (!grid) return;
    const float y = Content()->GetComponent<RectTransform>()->AnchoredPosition().y;
    const float line = grid->CellSize().y + grid->Spacing().y;
    if (y < line * static_cast<float>(loadedBufferSize) * static_cast<float>(BufferSize)) return;
    const int first = InitialItemNum + BufferSize * loadedBufferSize;
    loadedBufferSize += 1;
    if (const auto callback = LoadHeadCallBack) callback(first);
}

}  // namespace qz
