#pragma once

#include "engine/ui/events/EventData.h"
#include "frame/core/component/QZUIBehaviour.h"
#include "frame/ui/ObservableList.h"

namespace qz {

namespace engine {
class ScrollRect;
}

/// What the component on each cell of an InfiniteList does.
class IInfiniteListItem {
    QZ_INTERFACE(IInfiniteListItem, "QZFrame.IInfiniteListItem")

    /// Shows `data`, the entry at `index`, in `cell`.
    virtual void UpdateItem(int index, const Ref<engine::GameObject>& cell, const Value& data,
                            const Ref<engine::ScrollRect>& list) = 0;
    /// Redraws the cell from the entry that it already shows.
    virtual void RefreshItemUI() = 0;
};

/// A scrolling grid that shows any number of entries with the cells of one page and a few buffer lines: as the list
/// scrolls, whole lines of cells move from one end to the other and are bound to the entries that they now stand for.
/// It sits on the object of a scroll view whose content is its child "Content". Cells are anchored at the content's
/// top-left corner and placed by their centre, so a cell template's pivot is (0.5, 0.5); positions run right and down
/// from there.
class InfiniteList : public QZUIBehaviour {
    QZ_TYPE(InfiniteList, QZUIBehaviour, "QZFrame.InfiniteList")

public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(TypeBuilder<InfiniteList>& type);

    Ref<engine::GameObject> ContentGo;
    /// The cell template.
    Ref<engine::RectTransform> m_Cell;
    /// x rows and y columns of one visible page; fractions are cut toward zero.
    engine::Vector2 m_Page;
    /// Extra lines of cells beyond the visible page.
    int m_BufferNo = 0;
    engine::Vector2 m_ItemSpacing{};
    /// Added to each new cell that lacks it; it is expected to implement IInfiniteListItem.
    const Type* itemType = nullptr;
    float paddingTop = 0;
    float paddingBottom = 0;
    /// Taken from the scroll view when the list is created: horizontal whenever it scrolls across, even both ways.
    Direction direction = Direction::Vertical;
    /// In the order of the entries that they show.
    std::vector<Ref<engine::RectTransform>> m_InstantiateItems;
    /// The caller's list, shared, which it changes together with the matching call.
    std::shared_ptr<IList> m_Datas;
    /// Of the first cell line from the content's origin, along the scroll direction; 0 or negative.
    float m_PrevPos = 0;
    float m_PrevDirectionPos = -10000;
    /// The line shown by the first cell line.
    int m_CurrentIndex = 0;
    engine::Vector2 m_InstantiateSize{};
    Ref<engine::ScrollRect> m_ScrollRect;
    Ref<engine::RectTransform> m_Rect;
    /// The entry shown by the first cell.
    int dataIndex = 0;

    /// After each cell is bound, with the index, the entry and the cell.
    Delegate<void(int, const Value&, const Ref<engine::GameObject>&)> UpdateItemCB;
    /// When a released list has come within 100 units of its end.
    Action MoveToEndCB;
    /// When a released list has been pulled beyond its end.
    Action MoveOverFlowCB;
    /// In a frame in which the content moved by more than 1 unit.
    Action UpdateCB;
    /// Set when a drag on the list ends; cleared when an end callback fires.
    bool isDragEnd = false;

    engine::Vector2 CellRect() const;
    float CellScale() const;
    float DirectionPos() const;
    float scale() const { return IsVertical() ? -1.f : 1.f; }
    /// Rows and columns of cells, computed at the first call and kept.
    engine::Vector2 InstantiateSize();
    int InstantiateCount();
    int PageCount() const;
    int PageScale() const;
    /// How far the first cell line may go: (all lines - visible lines) steps.
    float MaxPrevPos() const;
    const std::shared_ptr<IList>& Datas() const { return m_Datas; }
    const std::vector<Ref<engine::RectTransform>>& InstantiateItems() const { return m_InstantiateItems; }

    /// Binds a new list and starts again from the top with fresh cells.
    void Data(std::shared_ptr<IList> data);
    /// Only replaces the list; cells, sizes and positions stay.
    void UpdateData(std::shared_ptr<IList> data) { m_Datas = std::move(data); }
    void CreateItem(int index);
    /// Destroys the cell at that place of the cell list at once.
    void RemoveItem(int index);
    /// Destroys every cell at the end of the frame.
    void RemoveAll();
    /// (rows, columns) for `num` entries.
    engine::Vector2 GetRectByNum(int num) const;
    void SetBound(engine::Vector2 bound);
    engine::Vector2 GetPosByIndex(int index) const;
    void MoveItemToIndex(int index, const Ref<engine::RectTransform>& cell);
    /// Hides a cell past the entries, else shows and binds it.
    void UpdateItem(int index, const Ref<engine::GameObject>& cell);
    /// After the caller removed the entry that the cell shows from the list.
    void DelListItem(const Ref<engine::RectTransform>& cell);
    /// After the caller appended entries from `index` on.
    void ResetContentSize(int index);
    void RefreshItemUI();
    /// Reports the end of a released list; runs each frame while `isDragEnd` is set.
    void MoveToEnd();
    void OnDragEnd(const Ref<engine::GameObject>& go, engine::BaseEventData& eventData);
    void Clear();
    const std::vector<Ref<engine::RectTransform>>& GetListItemGroup() const { return m_InstantiateItems; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsVertical() const { return direction == Direction::Vertical; }
    int DataCount() const { return m_Datas ? m_Datas->Count() : 0; }
    /// Cell size plus spacing along the scroll direction.
    float Step() const;
    void Recycle();
    std::string ItemTypeName() const;
    void SetItemTypeName(const std::string& name);
};

QZ_ENUM(InfiniteList::Direction, "QZFrame.InfiniteList.Direction", Horizontal, Vertical)

}  // namespace qz
