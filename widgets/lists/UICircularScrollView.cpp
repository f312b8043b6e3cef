/*
 * Turns a scroll view into a recycling list in which cells from a stack of hidden objects are lent
 * to the entries near the view. Init must come first, as it finds the content, measures the
 * template cell and hooks the scroll event; ShowList then sizes the content, fixes each entry's
 * place and fills those in range. From there each scroll event runs UpdateCheck, which tests
 * m_CellInfos against the content's position, pools cells that left the range and shows those that
 * entered it. A cell's name carries its entry index, which Func reads back for the fill callback.
 */
#include "widgets/lists/UICircularScrollView.h"

#include <charconv>
#include <cmath>

#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

void UICircularScrollView::Describe(TypeBuilder<UICircularScrollView>& type) {
    type.Field("m_PointingFirstArrow", &UICircularScrollView::m_PointingFirstArrow);
    type.Field("m_PointingEndArrow", &UICircularScrollView::m_PointingEndArrow);
    type.Field("m_Direction", &UICircularScrollView::m_Direction);
    type.Field("m_Row", &UICircularScrollView::m_Row);
    type.Field("m_Spacing", &UICircularScrollView::m_Spacing);
    type.Field("m_CellGameObject", &UICircularScrollView::m_CellGameObject);
    type.Field("m_IsClearList", &UICircularScrollView::m_IsClearList);
    type.Method("UpdateList", &UICircularScrollView::UpdateList);
    type.Method("UpdateCell", &UICircularScrollView::UpdateCell);
    type.Method("UpdateSize", &UICircularScrollView::UpdateSize);
    type.Method("DisposeAll", &UICircularScrollView::DisposeAll);
}

void UICircularScrollView::Init(const FillFunc& callBack, const ClickFunc& onClickCallBack,
                                const ButtonClickFunc& onButtonClickCallBack) {
    if (onButtonClickCallBack) m_FuncOnButtonClickCallBack = onButtonClickCallBack;
    Init(callBack, onClickCallBack);
}

// May be called again to swap callbacks: fill callbacks, including those added with
// AddUpdateCallBack, and the click callback are replaced each time, while the set-up below the
// m_isInited test runs once.
void UICircularScrollView::Init(const FillFunc& callBack, const ClickFunc& onClickCallBack) {
    m_FuncCallBackFunc.Clear();
    m_FuncOnClickCallBack = nullptr;
    m_FuncCallBackFunc += callBack;
    if (onClickCallBack) m_FuncOnClickCallBack = onClickCallBack;
    if (m_isInited) return;

    m_ScrollRect = GetComponent<ScrollRect>();
    // Thrown before m_isInited is set, so Init can be tried again once the scroll view has its
    // content.
    if (!m_ScrollRect || !m_ScrollRect->content)
        throw InvalidOperationException("UICircularScrollView needs a scroll view");
    m_ContentRectTrans = m_ScrollRect->content;
    m_Content = m_ContentRectTrans->GetGameObject();
    if (!m_CellGameObject) {
        const Ref<Transform> first = m_ContentRectTrans->GetChild(0);
        m_CellGameObject = first->GetGameObject();
    }
    // The template is itself the first cell in the pool: it is hidden here, later lent to an entry
    // and renamed like the others, and still serves as the source of further copies.
    SetPoolsObj(m_CellGameObject);

    const Rect cell = m_CellGameObject->GetTransform()->AsRect()->GetRect();
    m_CellObjectWidth = cell.width;
    m_CellObjectHeight = cell.height;
    rectTrans = GetRectTransform();
    UpdateSize();
    m_ContentWidth = m_ContentRectTrans->GetRect().width;
    m_ContentHeight = m_ContentRectTrans->GetRect().height;
    m_ContentRectTrans->SetPivot({0, 0});

    m_ScrollRect->onValueChanged.Clear();
    m_ScrollRect->onValueChanged += {this, &UICircularScrollView::ScrollRectListener};
    if (m_PointingFirstArrow || m_PointingEndArrow) {
        m_ScrollRect->onValueChanged += {this, [this](Vector2) { CheckArrows(); }};
        CheckArrows();
    }
    m_isInited = true;
}

// Caches the view size that IsOutRange tests against. After a resize the old size stays in use
// until this is called, and the call does not itself recheck the cells.
void UICircularScrollView::UpdateSize() {
    if (!rectTrans) rectTrans = GetRectTransform();
    m_PlaneWidth = rectTrans->GetRect().width;
    m_PlaneHeight = rectTrans->GetRect().height;
}

void UICircularScrollView::ShowList(const std::string&) {}

// Sizes and places the content first, because IsOutRange reads the content's position. m_isInited
// says that Init has run, whereas m_IsInited says that a list was shown before, so its cells can
// be reused.
void UICircularScrollView::ShowList(int num, int startIndex) {
    if (!m_isInited) throw InvalidOperationException("UICircularScrollView.ShowList before Init");
    m_MinIndex = -1;
    m_MaxIndex = -1;
    const float w = m_CellObjectWidth, h = m_CellObjectHeight, s = m_Spacing;
    const int rows = std::max(m_Row, 1);
    if (Vertical()) {
        // The division is not rounded, so a part-filled last line counts by its share. With h =
        // 100, s = 10, two cells a line and 20 entries this is 110 * (10 - 1.3) = 957, or the
        // view's height if that is larger.
        const float height =
            std::max((s + h) * (static_cast<float>(num) / static_cast<float>(rows) - 1.3f), m_PlaneHeight);
        m_ContentRectTrans->SetSizeWithCurrentAnchors(1, height);
        m_ContentHeight = height;
        const int k = startIndex / rows;
        Vector3 local = m_ContentRectTrans->LocalPosition();
        local.y = -(h * (static_cast<float>(k) - 0.35f) + s * static_cast<float>(k));
        m_ContentRectTrans->SetLocalPosition(local);
    } else {
        const float lines = std::ceil(static_cast<float>(num) / static_cast<float>(rows));
        const float width = std::max((s + w) * lines, m_PlaneWidth);
        m_ContentRectTrans->SetSizeWithCurrentAnchors(0, width);
        m_ContentWidth = width;
    }

    int keep = 0;
    if (m_IsInited) {
        // Going from 10 entries to 6 gives keep = 6: entries 6 to 9 return their cells, and 0 to 5
        // may reuse theirs.
        keep = m_IsClearList ? 0 : std::min(num, m_MaxCount);
        const int end = m_IsClearList ? CountOf(m_CellInfos) : std::min(m_MaxCount, CountOf(m_CellInfos));
        for (int i = keep; i < end; ++i) {
            if (m_CellInfos[i].obj) SetPoolsObj(m_CellInfos[i].obj);
            m_CellInfos[i].obj = nullptr;
        }
    }

    const std::vector<CellInfo> previous =
        std::exchange(m_CellInfos, std::vector<CellInfo>(static_cast<std::size_t>(std::max(num, 0))));
    // The fill callback may show another list, so entries are reached by index after each call.
    const auto place = [this](int i, const Ref<GameObject>& cell) {
        if (i < CountOf(m_CellInfos)) m_CellInfos[i].obj = cell;
    };
    for (int i = 0; i < num && i < CountOf(m_CellInfos); ++i) {
        if (m_IsInited && i < keep && i < CountOf(previous)) {
            const CellInfo kept = previous[i];
            m_CellInfos[i] = kept;
            if (IsOutRange(kept.pos)) {
                if (kept.obj) SetPoolsObj(kept.obj);
                m_CellInfos[i].obj = nullptr;
                continue;
            }
            Record(i);
            if (kept.obj) {
                Func(kept.obj);
            } else {
                place(i, ShowCell(i, kept.pos));
            }
            continue;
        }
        // With 3 cells a line, index 7 gives r = 2 and c = 1. For cells of 100 by 100 spaced by 10
        // that is (110, 220) in a vertical list and (220, -110) in a horizontal one.
        const int r = i / rows, c = i % rows;
        const Vector3 pos = Vertical() ? Vector3(static_cast<float>(c) * (w + s), static_cast<float>(r) * (h + s), 0)
                                       : Vector3(static_cast<float>(r) * (w + s), -static_cast<float>(c) * (h + s), 0);
        m_CellInfos[i].pos = pos;
        if (IsOutRange(pos)) continue;
        Record(i);
        place(i, ShowCell(i, pos));
    }
    m_MaxCount = num;
    m_IsInited = true;
    CheckArrows();
}

// ShowList calls this in rising index order after setting both bounds to -1, so the first call
// fixes the lower bound and the last call the upper; with no entry in range both stay -1.
void UICircularScrollView::Record(int index) {
    if (m_MinIndex == -1) m_MinIndex = index;
    m_MaxIndex = index;
}

Ref<GameObject> UICircularScrollView::ShowCell(int index, Vector3 pos) {
    const Ref<GameObject> cell = GetPoolsObj();
    // Pooled cells keep the place of their last entry, so each one taken gets its new entry's place.
    cell->GetTransform()->AsRect()->SetAnchoredPosition(Vector2(pos));
    // The name must be set before Func, which takes the entry number from it.
    cell->SetName(ToText(index));
    cell->SetActive(true);
    Func(cell);
    return cell;
}

// The band reaches beyond the view. With cells of 100 and a view of 600, a vertical entry is in
// range from -650 to 150 and a horizontal one from -100 to 600, ends included.
bool UICircularScrollView::IsOutRange(Vector3 pos) const {
    const Vector2 content = m_ContentRectTrans->AnchoredPosition();
    if (Vertical()) {
        const float at = content.y + pos.y;
        return at < -(m_PlaneHeight + m_CellObjectHeight / 2) || at > 1.5f * m_CellObjectHeight;
    }
    const float at = content.x + pos.x;
    return at < -m_CellObjectWidth || at > m_PlaneWidth;
}

// Needs the name to be the bare index: a cell named 7 reports number 8. The end test rejects a
// name such as 7a, and an empty or overflowing one fails through the error code, so renaming a
// live cell makes its next refill throw.
void UICircularScrollView::Func(const Ref<GameObject>& cell) {
    int index = 0;
    const std::string& name = cell->Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size()) {
        throw FormatException("A cell of UICircularScrollView is named " + name);
    }
    m_FuncCallBackFunc(cell, index + 1);
}

void UICircularScrollView::UpdateList() {
    // Loops over a copy because the callback may call ShowList, which replaces m_CellInfos.
    for (const CellInfo& info : std::vector(m_CellInfos)) {
        if (info.obj && !IsOutRange(info.pos)) Func(info.obj);
    }
}

void UICircularScrollView::UpdateCell(int index) {
    if (index < 1 || index > CountOf(m_CellInfos)) return;
    const CellInfo info = m_CellInfos[index - 1];
    if (info.obj && !IsOutRange(info.pos)) Func(info.obj);
}

void UICircularScrollView::ScrollRectListener(Vector2) {
    UpdateCheck();
}

// Runs in rising order, so on a move toward later entries the cells freed at the front are lent at
// once to those coming in. On a move back the incoming entries are reached first, and the pool may
// have to make copies.
void UICircularScrollView::UpdateCheck() {
    for (int i = 0; i < CountOf(m_CellInfos); ++i) {
        // Not to be used after ShowCell, since the fill callback may replace the vector this
        // refers into.
        CellInfo& info = m_CellInfos[i];
        const bool out = IsOutRange(info.pos);
        if (out && info.obj) {
            SetPoolsObj(info.obj);
            info.obj = nullptr;
        } else if (!out && !info.obj) {
            const Ref<GameObject> cell = ShowCell(i, info.pos);
            // The fill callback may have shown a new list.
            if (i < CountOf(m_CellInfos)) m_CellInfos[i].obj = cell;
        }
    }
}

void UICircularScrollView::CheckArrows() {
    if (!m_ScrollRect || !m_ContentRectTrans || (!m_PointingFirstArrow && !m_PointingEndArrow)) return;
    const auto show = [](const Ref<GameObject>& arrow, bool shown) {
        if (arrow) arrow->SetActive(shown);
    };
    const Rect view = m_ScrollRect->ViewRect()->GetRect();
    const Rect content = m_ContentRectTrans->GetRect();
    const float extra = Vertical() ? content.height - view.height : content.width - view.width;
    // Toward the start is up in a vertical list, where that end is 1, and left in a horizontal one, where it is 0.
    const float p =
        Vertical() ? m_ScrollRect->VerticalNormalizedPosition() : 1 - m_ScrollRect->HorizontalNormalizedPosition();
    // With less than 10 units to scroll neither arrow shows. Otherwise a horizontal position of
    // 0.05 gives p = 0.95 and only the end arrow, 0.5 gives both, and 0.95 gives p = 0.05 and only
    // the first arrow.
    if (extra < 10) {
        show(m_PointingFirstArrow, false);
        show(m_PointingEndArrow, false);
    } else if (p >= 0.9f) {
        show(m_PointingFirstArrow, false);
        show(m_PointingEndArrow, true);
    } else {
        show(m_PointingFirstArrow, true);
        show(m_PointingEndArrow, p > 0.1f);
    }
}

// Leaves a rect anchored at the top left point, or already stretched across the scroll direction,
// as it is; others are stretched along the top edge in a vertical list and the left edge in a
// horizontal one.
void UICircularScrollView::CheckAnchor(const Ref<RectTransform>& rect) const {
    if (!rect) return;
    const auto near = [](Vector2 a, Vector2 b) {
        return std::abs(a.x - b.x) < 0.00001f && std::abs(a.y - b.y) < 0.00001f;
    };
    const Vector2 min = rect->AnchorMin(), max = rect->AnchorMax();
    const bool topLeft = near(min, {0, 1}) && near(max, {0, 1});
    if (Vertical()) {
        if (!topLeft && !(near(min, {0, 1}) && near(max, {1, 1}))) rect->SetAnchors({0, 1}, {1, 1});
    } else {
        if (!topLeft && !(near(min, {0, 0}) && near(max, {0, 1}))) rect->SetAnchors({0, 0}, {0, 1});
    }
}

Ref<GameObject> UICircularScrollView::GetPoolsObj() {
    Ref<GameObject> cell;
    while (!poolsObj.empty() && !cell) {
        cell = poolsObj.top();
        poolsObj.pop();
    }
    // A new copy starts where the template is, so that keeping its place below puts it in the content's plane.
    if (!cell) cell = Instantiate(m_CellGameObject, nullptr, true);
    cell->GetTransform()->SetParent(m_ContentRectTrans, true);
    cell->GetTransform()->SetLocalScale(Vector3(1));
    cell->SetActive(true);
    return cell;
}

// Nothing here detects a cell that is already pooled, and pooling one twice would lend it to two
// entries, so callers clear their own reference right after.
void UICircularScrollView::SetPoolsObj(const Ref<GameObject>& cell) {
    if (!cell) return;
    poolsObj.push(cell);
    cell->SetActive(false);
}

// Drops the callbacks only; cells, pool and m_isInited stay, so a later Init just sets new
// callbacks.
void UICircularScrollView::DisposeAll() {
    m_FuncCallBackFunc.Clear();
    m_FuncOnClickCallBack = nullptr;
    m_FuncOnButtonClickCallBack = nullptr;
}

}  // namespace qz
