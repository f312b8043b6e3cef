#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace qz::engine {

/// Hands a recycling scroll view the objects of its cells, and takes them back when they leave the view.
class ICellObjectSource {
    QZ_INTERFACE(ICellObjectSource, "Engine.ICellObjectSource")

    /// A cell for the item; the view makes it a child of its content and places it.
    virtual Ref<GameObject> TakeCell(int index) = 0;
    /// The cell is no longer the view's.
    virtual void ReturnCell(const Ref<Transform>& cell) = 0;
};

/// Fills a cell for an item. In an endless list the index runs on below 0 and past any count.
class ICellDataSource {
    QZ_INTERFACE(ICellDataSource, "Engine.ICellDataSource")

    virtual void FillCell(const Ref<Transform>& cell, int index) = 0;
};

enum class RecyclingScrollDirection { Vertical, Horizontal };
QZ_ENUM(RecyclingScrollDirection, "Engine.RecyclingScrollDirection", Vertical, Horizontal)

/// A scroll view over many items that keeps cells only for those in or near the view: one line of cells down from the
/// content's top edge, or right from its left edge, each as long as its filled cell turns out. A cell that leaves the
/// view goes back to the object source, and one that comes in is taken from it and filled by the data source. Without
/// an object source a leaving cell is destroyed.
class RecyclingScrollView : public ScrollRect {
    QZ_TYPE(RecyclingScrollView, ScrollRect, "Engine.RecyclingScrollView")

public:
    static void Describe(TypeBuilder<RecyclingScrollView>& type);

    RecyclingScrollDirection direction = RecyclingScrollDirection::Vertical;
    /// -1 for an endless list.
    int totalCount = 0;
    /// Between neighbouring cells.
    float spacing = 0;
    /// How far beyond the view cells are kept, at either end.
    float threshold = 100;

    Ref<ICellObjectSource> objectSource;
    Ref<ICellDataSource> dataSource;

    bool IsEndless() const { return totalCount < 0; }
    /// The first item with a cell, and one past the last.
    int FirstShown() const { return firstShown_; }
    int EndShown() const { return endShown_; }
    /// In item order.
    const std::vector<Ref<RectTransform>>& Cells() const { return cells_; }
    /// The cell of a shown item, else none.
    Ref<RectTransform> CellOf(int index) const;
    /// The rectangle of a shown item in the view's space.
    std::optional<Rect> GetItemBounds(int index) const;
    /// The last item whose cell reaches into the view; one before the first shown when none does.
    int GetLastItemInView() const;
    /// A movement of the content by `distance` along the scroll axis, toward the end of the list when positive in a
    /// vertical list and toward its start in a horizontal one.
    Vector2 GetVector(float distance) const;

    /// Gives back every cell and fills the view again from `startItem`, which then lies `contentOffset` beyond the
    /// view's start. With `fillViewRect`, items before it are added when those from it do not reach the view's end.
    void RefillCells(int startItem = 0, bool fillViewRect = false, float contentOffset = 0);
    /// Fills the shown cells again, lays them out anew and adds or gives back cells to match the count.
    void RefreshCells();
    void ClearCells();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    Rect ContentBounds() const override;
    void SetContentAnchoredPosition(Vector2 position) override;

private:
    /// Along the scroll axis, in the content's space, growing toward the end of the list.
    struct Span {
        float start;
        float end;
    };

    /// Scrolls along the direction's axis only.
    void FollowDirection();
    int Axis() const { return direction == RecyclingScrollDirection::Vertical ? 1 : 0; }
    bool HasItem(int index) const { return IsEndless() || (index >= 0 && index < totalCount); }
    Span ViewSpan() const;
    float SizeOf(const RectTransform& cell) const;
    float StartOf(const RectTransform& cell) const;
    void Place(RectTransform& cell, float start) const;
    float AverageStep() const;
    Ref<RectTransform> MakeCell(int index);
    void GiveBack(const Ref<RectTransform>& cell);
    bool AddAtEnd();
    bool AddAtStart();
    void RemoveFirst();
    void RemoveLast();
    /// Makes the cells cover the view and its margins, and no more.
    void UpdateItems();

    std::vector<Ref<RectTransform>> cells_;
    int firstShown_ = 0;
    int endShown_ = 0;
    /// Where item `firstShown_` begins, and where item `endShown_` would begin.
    float headStart_ = 0;
    float nextStart_ = 0;
    double measuredLength_ = 0;
    int measuredCount_ = 0;
    bool updating_ = false;
};

}  // namespace qz::engine
