#pragma once

#include <list>

#include "widgets/lists/recycling/CentringScrollView.h"

namespace qz {

/// Feeds the recycling scroll view on its own object: it pools the cells that leave the view, copies `item` when the
/// pool is empty, and hands every fill to one callback of the game's.
class LoopScrollCtrl : public engine::Script, public engine::ICellObjectSource, public engine::ICellDataSource {
    QZ_TYPE(LoopScrollCtrl, engine::Script, "QZFrame.LoopScrollCtrl", engine::ICellObjectSource,
            engine::ICellDataSource)

public:
    using ProvideDelegate = Delegate<void(const Ref<engine::Transform>& cell, int index)>;

    static void Describe(TypeBuilder<LoopScrollCtrl>& type);

    /// The cell template.
    Ref<engine::GameObject> item;
    /// Handed to the scroll view at start; later changes are not passed on.
    Delegate<void(int)> CenterOnChild;
    Delegate<void()> MoveLastEnd;
    ProvideDelegate OnProvideDelegate;

    /// The scroll view of this object, which takes this controller as its object and data source when first found.
    Ref<CentringScrollView> LoopScroll();

    /// The index is not used: a pooled cell, shown again, else a new copy of `item`.
    Ref<engine::GameObject> TakeCell(int index) override;
    void ReturnCell(const Ref<engine::Transform>& cell) override;
    void FillCell(const Ref<engine::Transform>& cell, int index) override;

    /// Sets the item count and fills the view again from the first item.
    void RefillCells(int count);
    void RefreshCells();
    void RefreshCells(int count);
    /// Only sets the item count: nothing is drawn anew until the next refill or refresh.
    void SetDateCount(int count);

    /// Hidden cells, oldest first.
    const std::list<Ref<engine::Transform>>& Pool() const { return _pool; }

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<CentringScrollView> _scrollView;
    std::list<Ref<engine::Transform>> _pool;
};

}  // namespace qz
