#pragma once

#include <stack>

#include "engine/ui/controls/ScrollRect.h"

namespace qz {

enum class e_Direction { Horizontal, Vertical };
QZ_ENUM(e_Direction, "QZFrame.UICircularScrollView.e_Direction", Horizontal, Vertical)

/// A recycling list over the scroll view of its own object: every entry's place in a grid of `m_Row` cells a line is
/// worked out at once, and as the view moves a cell from a pool is shown for each entry inside a band around the view.
/// Cells are named after their entry, and the fill callback gets the cell and the entry's number counted from 1.
/// Optional arrows tell whether more lies before or after.
class UICircularScrollView : public engine::Script {
    QZ_TYPE(UICircularScrollView, engine::Script, "QZFrame.UICircularScrollView")

public:
    static void Describe(TypeBuilder<UICircularScrollView>& type);

    using FillFunc = Delegate<void(const Ref<engine::GameObject>& cell, int number)>;
    using ClickFunc = Delegate<void(const Ref<engine::GameObject>&, int)>;
    using ButtonClickFunc = Delegate<void(int, bool, const Ref<engine::GameObject>&)>;

    struct CellInfo {
        engine::Vector3 pos;
        Ref<engine::GameObject> obj;
    };

    Ref<engine::GameObject> m_PointingFirstArrow;
    Ref<engine::GameObject> m_PointingEndArrow;
    e_Direction m_Direction = e_Direction::Horizontal;
    int m_Row = 1;
    float m_Spacing = 0;
    /// The content's first child when none is set.
    Ref<engine::GameObject> m_CellGameObject;
    /// When set, ShowList pools every earlier cell instead of keeping those of the entries that remain.
    bool m_IsClearList = false;

    void Init(const FillFunc& callBack) { Init(callBack, nullptr); }
    void Init(const FillFunc& callBack, const ClickFunc& onClickCallBack);
    void Init(const FillFunc& callBack, const ClickFunc& onClickCallBack, const ButtonClickFunc& onButtonClickCallBack);
    void AddUpdateCallBack(const FillFunc& callBack) { m_FuncCallBackFunc += callBack; }

    void ShowList(int num, int startIndex = 0);
    void ShowList(const std::string& numStr);
    void UpdateList();
    /// `index` counts from 1.
    void UpdateCell(int index);
    void UpdateSize();
    void ScrollRectListener(engine::Vector2 value);
    void CheckAnchor(const Ref<engine::RectTransform>& rectTrans) const;
    Ref<engine::GameObject> GetPoolsObj();
    void SetPoolsObj(const Ref<engine::GameObject>& cell);
    void DisposeAll();

    // Declared for callers; they do nothing.
    void OnClickCell(const Ref<engine::GameObject>&) {}
    void OnClickExpand(int) {}
    void SetToPageIndex(int) {}
    void OnBeginDrag(engine::PointerEventData&) {}
    void OnDrag(engine::PointerEventData&) {}
    void OnEndDrag(engine::PointerEventData&) {}

    int MinIndex() const { return m_MinIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }

protected:
    void OnDestroy() override { DisposeAll(); }

private:
    bool Vertical() const { return m_Direction == e_Direction::Vertical; }
    bool IsOutRange(engine::Vector3 pos) const;
    void Record(int index);
    /// A pooled cell placed and named for the entry, and filled.
    Ref<engine::GameObject> ShowCell(int index, engine::Vector3 pos);
    void Func(const Ref<engine::GameObject>& cell);
    void UpdateCheck();
    void CheckArrows();

    Event<const Ref<engine::GameObject>&, int> m_FuncCallBackFunc;
    ClickFunc m_FuncOnClickCallBack;
    ButtonClickFunc m_FuncOnButtonClickCallBack;
    Ref<engine::RectTransform> rectTrans;
    float m_PlaneWidth = 0;
    float m_PlaneHeight = 0;
    float m_ContentWidth = 0;
    float m_ContentHeight = 0;
    float m_CellObjectWidth = 0;
    float m_CellObjectHeight = 0;
    Ref<engine::GameObject> m_Content;
    Ref<engine::RectTransform> m_ContentRectTrans;
    bool m_isInited = false;
    std::vector<CellInfo> m_CellInfos;
    bool m_IsInited = false;
    Ref<engine::ScrollRect> m_ScrollRect;
    int m_MaxCount = -1;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    std::stack<Ref<engine::GameObject>> poolsObj;
};

}  // namespace qz
