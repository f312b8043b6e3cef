#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace qz {

namespace engine {
class GridLayoutGroup;
class ScrollRect;
}  // namespace engine

/// A scroll view's list with one object per entry, which its content's grid layout arranges. The content is sized
/// from the grid's cells, spacing and padding. Items belong to the caller; those with a ListItemBehaviour get the
/// scroll view, so that drags on them scroll the list. References are found when first needed.
class List : public QZBehaviour {
    QZ_TYPE(List, QZBehaviour, "QZFrame.List")

public:
    static void Describe(TypeBuilder<List>& type);

    /// Entry 0 of this object's GameObjectList.
    const Ref<engine::GameObject>& Content();
    /// The child "Viewport".
    const Ref<engine::GameObject>& ViewPort();
    const Ref<engine::ScrollRect>& scrollRect();
    bool isVertical() const { return _isVertical; }
    void SetIsVertical(bool vertical) { _isVertical = vertical; }

    /// The load-more check runs each frame while set.
    bool IsLoadedHead = false;
    int InitialItemNum = 0;
    int BufferSize = 0;
    /// Asks for entries from the given index on.
    Delegate<void(int)> LoadHeadCallBack;
    /// Load-more steps taken.
    int loadedBufferSize = 0;

    void Init();
    /// With `isAutoDestroy`, the next SetList destroys these items, but for those that it is given again.
    void SetList(std::vector<Ref<engine::GameObject>> gameobjectList, bool isVertical, bool isAutoDestroy);
    /// Items are destroyed only with `destoryObject`.
    void Clear(bool destoryObject);
    void AddItemBasedIndex(const Ref<engine::GameObject>& listItem, int index);
    /// The object stays where it is.
    void RemoveListItem(const Ref<engine::GameObject>& listItem);
    void ResetItemIndex(const Ref<engine::GameObject>& listItem, int index);
    /// None when the item no longer exists.
    Ref<engine::GameObject> GetListItemByIndex(int index) const;
    int GetListItemCount() const { return CountOf(_listItemGroup); }
    const std::vector<Ref<engine::GameObject>>& GetListItemGroup() const { return _listItemGroup; }
    /// Rows of a vertical grid: the items over the columns that fit.
    int GetRows();
    /// Columns of a horizontal grid: the items over the rows that fit.
    int GetLines();
    void ResetListSize();
    /// Takes the index as a line number.
    void ScrollItemToViewPort(int itemIndex);
    void DisableGridLayout() { SetGridEnabled(false); }
    void EnableGridLayout() { SetGridEnabled(true); }
    void DisableScroll() { SetScrollEnabled(false); }
    void EnableScroll() { SetScrollEnabled(true); }
    void InitLoadHead();

protected:
    void Update() override;

private:
    Ref<engine::GridLayoutGroup> Grid();
    void Adopt(const Ref<engine::GameObject>& item);
    void SetGridEnabled(bool enabled);
    void SetScrollEnabled(bool enabled);

    Ref<engine::GameObject> _content;
    Ref<engine::GameObject> _viewPort;
    std::vector<Ref<engine::GameObject>> _listItemGroup;
    Ref<engine::ScrollRect> _scrollRect;
    bool _isVertical = true;
    bool _isAutoDestroy = false;
};

}  // namespace qz
