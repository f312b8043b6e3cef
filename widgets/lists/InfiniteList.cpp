/*
 * Shows a long list with few cells by moving whole lines of them ahead of the scroll. Awake finds
 * the scroll view and the content; Data then sizes the content and creates the cells. Each frame
 * Recycle compares the content's position with m_PrevPos and moves lines until the gap is small,
 * while m_CurrentIndex and dataIndex follow. Entries reach a cell through UpdateItem.
 * m_InstantiateItems must stay in entry order, because cell j is taken to show entry dataIndex +
 * j.
 */
#include "widgets/lists/InfiniteList.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/ScrollRect.h"
#include "widgets/input/pointer/UIEventListenerMgr.h"

namespace qz {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

int Whole(float value) {
    return Truncate<int>(value);
}

// Rounds up, so a part-filled last line counts: 10 entries at 3 a line give (10 + 2) / 3 = 4. A
// perLine of 0 or less gives 0 instead of a division by zero.
int LinesFor(int count, int perLine) {
    return perLine > 0 ? (count + perLine - 1) / perLine : 0;
}

}  // namespace

void InfiniteList::Describe(TypeBuilder<InfiniteList>& type) {
    type.Field("ContentGo", &InfiniteList::ContentGo, UIObjectAttribute("Content"));
    type.Field("m_Cell", &InfiniteList::m_Cell);
    type.Field("m_Page", &InfiniteList::m_Page);
    type.Field("m_BufferNo", &InfiniteList::m_BufferNo);
    type.Field("m_ItemSpacing", &InfiniteList::m_ItemSpacing);
    type.Field("itemType", &InfiniteList::ItemTypeName, &InfiniteList::SetItemTypeName);
    type.Field("paddingTop", &InfiniteList::paddingTop);
    type.Field("paddingBottom", &InfiniteList::paddingBottom);
}

std::string InfiniteList::ItemTypeName() const {
    return itemType ? itemType->FullName() : std::string();
}

// The full name is tried first, then the short name, which counts only if exactly one type bears
// it. An empty name clears the type; on a throw, itemType keeps its former value.
void InfiniteList::SetItemTypeName(const std::string& name) {
    if (name.empty()) {
        itemType = nullptr;
        return;
    }
    const Type* type = Type::Find(name);
    if (!type) {
        const std::vector<const Type*> types = Type::FindByShortName(name);
        if (types.size() == 1) type = types.front();
    }
    if (!type || !type->IsA(TypeOf<engine::Component>())) {
        throw ArgumentException("No component type is named \"" + name + "\"");
    }
    itemType = type;
}

void InfiniteList::Awake() {
    QZUIBehaviour::Awake();
    m_ScrollRect = GetComponent<engine::ScrollRect>();
    direction = m_ScrollRect && m_ScrollRect->horizontal ? Direction::Horizontal : Direction::Vertical;
    if (ContentGo) m_Rect = ContentGo->GetComponent<RectTransform>();
    UIEventListenerMgr::RegisterEventListener<EndDragListener>(GetGameObject(), {this, &InfiniteList::OnDragEnd});
}

Vector2 InfiniteList::CellRect() const {
    return m_Cell ? m_Cell->GetRect().Size() : Vector2(100, 100);
}

float InfiniteList::CellScale() const {
    return IsVertical() ? CellRect().y : CellRect().x;
}

float InfiniteList::DirectionPos() const {
    if (!m_Rect) return 0;
    return IsVertical() ? m_Rect->AnchoredPosition().y : m_Rect->AnchoredPosition().x;
}

float InfiniteList::Step() const {
    return CellScale() + (IsVertical() ? m_ItemSpacing.y : m_ItemSpacing.x);
}

// Buffer lines are added along the scroll direction only: a page of (4, 3) with m_BufferNo 2 gives
// (6, 3) when vertical and (4, 5) when horizontal. Later changes to m_Page or m_BufferNo have no
// effect unless m_InstantiateSize is put back to zero.
Vector2 InfiniteList::InstantiateSize() {
    if (glm::length(m_InstantiateSize) < 1e-5f) {
        m_InstantiateSize =
            IsVertical() ? Vector2(m_Page.x + m_BufferNo, m_Page.y) : Vector2(m_Page.x, m_Page.y + m_BufferNo);
    }
    return m_InstantiateSize;
}

int InfiniteList::InstantiateCount() {
    const Vector2 size = InstantiateSize();
    return Whole(size.x) * Whole(size.y);
}

int InfiniteList::PageCount() const {
    return Whole(m_Page.x) * Whole(m_Page.y);
}

int InfiniteList::PageScale() const {
    return IsVertical() ? Whole(m_Page.y) : Whole(m_Page.x);
}

// 10 lines, 4 of them visible, at a step of 110 give 660. When the entries do not outgrow the page
// the result is 0 or negative, and Recycle then moves no line forward.
float InfiniteList::MaxPrevPos() const {
    const int visibleLines = IsVertical() ? Whole(m_Page.x) : Whole(m_Page.y);
    return static_cast<float>(LinesFor(DataCount(), PageScale()) - visibleLines) * Step();
}

void InfiniteList::Data(std::shared_ptr<IList> data) {
    m_Datas = std::move(data);
    while (!m_InstantiateItems.empty()) RemoveItem(0);
    SetBound(GetRectByNum(DataCount()));
    // The scroll state returns to the start together with the content's position; if they
    // differed, the next Recycle would move lines to close the gap.
    m_PrevPos = 0;
    dataIndex = 0;
    m_CurrentIndex = 0;
    if (m_Rect) m_Rect->SetAnchoredPosition({});
    const int cells = std::min(InstantiateCount(), DataCount());
    while (CountOf(m_InstantiateItems) < cells) CreateItem(CountOf(m_InstantiateItems));
}

void InfiniteList::CreateItem(int index) {
    if (!m_Cell || !ContentGo) throw InvalidOperationException("[InfiniteList] needs a cell template and a content");
    const Ref<GameObject> copy = engine::Instantiate(m_Cell->GetGameObject(), ContentGo->GetTransform(), false);
    const Ref<RectTransform> cell = copy->GetComponent<RectTransform>();
    cell->SetAnchors({0, 1}, {0, 1});
    cell->SetAnchoredPosition(GetPosByIndex(index));
    m_InstantiateItems.push_back(cell);
    // Has to come before UpdateItem, which looks for IInfiniteListItem on the cell.
    if (itemType && !copy->GetComponent(*itemType)) copy->AddComponent(*itemType);
    UpdateItem(index, copy);
}

void InfiniteList::RemoveItem(int index) {
    const Ref<RectTransform> cell = At(m_InstantiateItems, index);
    m_InstantiateItems.erase(m_InstantiateItems.begin() + index);
    if (cell) engine::DestroyImmediate(cell->GetGameObject());
}

void InfiniteList::RemoveAll() {
    for (const Ref<RectTransform>& cell : std::exchange(m_InstantiateItems, {})) {
        if (cell) engine::Destroy(cell->GetGameObject());
    }
}

// The page fixes the count across the scroll direction, the entries the other one: 10 entries give
// (4, 3) with 3 columns in a vertical list, and (3, 4) with 3 rows in a horizontal one.
Vector2 InfiniteList::GetRectByNum(int num) const {
    const float rows = Whole(m_Page.x);
    const float columns = Whole(m_Page.y);
    if (IsVertical()) return {static_cast<float>(LinesFor(num, Whole(columns))), columns};
    return {rows, static_cast<float>(LinesFor(num, Whole(rows)))};
}

// `bound` is (rows, columns), so its y goes into the width and its x into the height. The last
// cell adds no spacing: 4 rows of 100 with spacing 10 make 3 * 110 + 100 + 5 = 435, plus both
// paddings.
void InfiniteList::SetBound(Vector2 bound) {
    if (!m_Rect) return;
    const Vector2 cell = CellRect();
    const float width = (bound.y - 1) * (cell.x + m_ItemSpacing.x) + cell.x + 5;
    const float height = (bound.x - 1) * (cell.y + m_ItemSpacing.y) + cell.y + 5 + paddingTop + paddingBottom;
    m_Rect->SetSizeWithCurrentAnchors(0, width);
    m_Rect->SetSizeWithCurrentAnchors(1, height);
}

// A vertical list fills row by row, a horizontal one column by column. With 3 columns, cells of
// 100 and spacing 10, entry 7 of a vertical list is in row 2, column 1: x = 110 + 50 = 160 and y =
// -paddingTop - 220 - 50.
Vector2 InfiniteList::GetPosByIndex(int index) const {
    const int perLine = IsVertical() ? Whole(m_Page.y) : Whole(m_Page.x);
    if (perLine <= 0) return {};
    const int across = index % perLine;
    const int along = index / perLine;
    const int column = IsVertical() ? across : along;
    const int row = IsVertical() ? along : across;
    const Vector2 cell = CellRect();
    return {static_cast<float>(column) * (cell.x + m_ItemSpacing.x) + cell.x / 2,
            -paddingTop - static_cast<float>(row) * (cell.y + m_ItemSpacing.y) - cell.y / 2};
}

// The cell is placed even when `index` lies past the entries and UpdateItem hides it, because
// ResetContentSize later shows hidden cells where they stand.
void InfiniteList::MoveItemToIndex(int index, const Ref<RectTransform>& cell) {
    cell->SetAnchoredPosition(GetPosByIndex(index));
    UpdateItem(index, cell->GetGameObject());
}

void InfiniteList::UpdateItem(int index, const Ref<GameObject>& cell) {
    const bool shows = index >= 0 && index < DataCount();
    if (!shows) {
        cell->SetActive(false);
        return;
    }
    if (!cell->ActiveSelf()) cell->SetActive(true);
    // The local copies of the list and the callback stay valid if the code called below replaces
    // m_Datas or UpdateItemCB.
    const std::shared_ptr<IList> data = m_Datas;
    const Value entry = data->GetValue(index);
    if (const Ref<IInfiniteListItem> item = cell->GetComponent<IInfiniteListItem>()) {
        item->UpdateItem(index, cell, entry, m_ScrollRect);
    }
    if (const auto callback = UpdateItemCB) callback(index, entry, cell);
}

// Cells keep their places and take the entry of their index anew. With dataIndex 6, the cell at
// place 2 showed entry 8 and now shows the former entry 9; a cell left past the end is hidden. For
// a cell that is not in the list, only the content is resized.
void InfiniteList::DelListItem(const Ref<RectTransform>& cell) {
    const auto found = std::ranges::find(m_InstantiateItems, cell);
    for (auto j = static_cast<int>(found - m_InstantiateItems.begin()); j < CountOf(m_InstantiateItems); ++j) {
        UpdateItem(dataIndex + j, m_InstantiateItems[j]->GetGameObject());
    }
    SetBound(GetRectByNum(DataCount()));
}

// `index` has to be the former entry count, because hidden cells come last in list order: after 16
// old entries, the first hidden cell takes entry 16. Those that still have no entry stay hidden.
void InfiniteList::ResetContentSize(int index) {
    SetBound(GetRectByNum(DataCount()));
    for (const Ref<RectTransform>& cell : std::vector(m_InstantiateItems)) {
        if (cell && !cell->GetGameObject()->ActiveSelf()) UpdateItem(index++, cell->GetGameObject());
    }
    // A list first bound with fewer entries than cells has no cells yet for those that were appended.
    const int cells = std::min(InstantiateCount(), DataCount());
    while (CountOf(m_InstantiateItems) < cells) CreateItem(dataIndex + CountOf(m_InstantiateItems));
}

void InfiniteList::RefreshItemUI() {
    for (const Ref<RectTransform>& cell : std::vector(m_InstantiateItems)) {
        if (!cell || !cell->GetGameObject()->ActiveInHierarchy()) continue;
        if (const Ref<IInfiniteListItem> item = cell->GetComponent<IInfiniteListItem>()) item->RefreshItemUI();
    }
}

// Movement is measured from frame to frame, so a drift of 1 unit or less per frame goes
// unreported. The callback runs before this frame's recycling.
void InfiniteList::Update() {
    const float position = DirectionPos();
    if (const auto callback = UpdateCB; callback && std::abs(position - m_PrevDirectionPos) > 1) callback();
    m_PrevDirectionPos = position;
    Recycle();
}

// m_PrevPos trails the content by one to two steps, which keeps a line in reserve behind the
// visible ones. With a step of 100 and the content scrolled by 250, pos is -250: below -200, so
// one line moves and m_PrevPos becomes -100; the remaining -150 moves nothing. Scrolling back
// moves a line only once the gap is under 100, so small movements about one position do not send
// lines to and fro.
void InfiniteList::Recycle() {
    const int perLine = PageScale();
    const float step = Step();
    // Without a whole line of cells there is nothing to move.
    if (perLine > 0 && CountOf(m_InstantiateItems) >= perLine && step > 0) {
        const float pos = DirectionPos() * scale();
        // Reaching either end stops the recycling but not the end test, which a "load more" caller waits for.
        while (pos - m_PrevPos < -2 * step) {
            if (m_PrevPos <= -MaxPrevPos()) break;
            m_PrevPos -= step;
            const int count = CountOf(m_InstantiateItems);
            std::vector<Ref<RectTransform>> moved(m_InstantiateItems.begin(), m_InstantiateItems.begin() + perLine);
            m_InstantiateItems.erase(m_InstantiateItems.begin(), m_InstantiateItems.begin() + perLine);
            m_InstantiateItems.insert(m_InstantiateItems.end(), moved.begin(), moved.end());
            // The moved line follows the last cell: with m_CurrentIndex 0, 3 per line and 18
            // cells, it takes entries 18 to 20. The sum needs the old m_CurrentIndex, which
            // therefore goes up afterwards.
            for (int i = 0; i < perLine; ++i) MoveItemToIndex(m_CurrentIndex * perLine + count + i, moved[i]);
            m_CurrentIndex += 1;
            dataIndex = m_CurrentIndex * perLine;
        }
        while (pos - m_PrevPos > -step) {
            // Rounded, because repeated adding and subtracting of `step` can leave a tiny negative
            // rest in place of 0.
            if (RoundToInt<int>(m_PrevPos) >= 0) break;
            m_PrevPos += step;
            m_CurrentIndex -= 1;
            if (m_CurrentIndex < 0) break;
            std::vector<Ref<RectTransform>> moved(m_InstantiateItems.end() - perLine, m_InstantiateItems.end());
            m_InstantiateItems.erase(m_InstantiateItems.end() - perLine, m_InstantiateItems.end());
            m_InstantiateItems.insert(m_InstantiateItems.begin(), moved.begin(), moved.end());
            for (int i = 0; i < perLine; ++i) MoveItemToIndex(m_CurrentIndex * perLine + i, moved[i]);
            dataIndex = m_CurrentIndex * perLine;
        }
    }
    if (isDragEnd) MoveToEnd();
}

// Both callbacks can fire in one call. With a content of 1000, a view of 400 and a first cell of
// 90, MoveToEndCB fires beyond 500, and beyond 660 MoveOverFlowCB fires before it. Until then the
// flag stays set, so a list that glides to its end after the release is reported too.
void InfiniteList::MoveToEnd() {
    if (!m_Rect || !m_ScrollRect) return;
    // Measured along the scroll direction, so that scrolling toward the end makes it grow.
    const int axis = IsVertical() ? 1 : 0;
    const float first = m_InstantiateItems.empty() || !m_InstantiateItems.front()
                            ? 200.f
                            : m_InstantiateItems.front()->GetRect().Size()[axis];
    const float content = m_Rect->GetRect().Size()[axis];
    const float view = m_ScrollRect->ViewRect()->GetRect().Size()[axis];
    const float scrolled = -DirectionPos() * scale();
    if (scrolled > content - view + 2 * (first / 3)) {
        if (const auto callback = MoveOverFlowCB) callback();
        isDragEnd = false;
    }
    if (scrolled > content - view - 100) {
        if (const auto callback = MoveToEndCB) callback();
        isDragEnd = false;
    }
}

void InfiniteList::OnDragEnd(const Ref<GameObject>& /*go*/, engine::BaseEventData& /*eventData*/) {
    isDragEnd = true;
}

void InfiniteList::Clear() {
    RemoveAll();
    UIEventListenerMgr::RemoveEventListener<EndDragListener>(GetGameObject());
}

}  // namespace qz
