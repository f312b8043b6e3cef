#pragma once

#include "frame/core/component/QZUIBehaviour.h"
#include "frame/ui/ObservableList.h"

namespace qz {

namespace engine {
class ScrollRect;
}

class UnlimitedList;

/// An item of an UnlimitedList; the game's item classes derive from it.
class UnlimitedItem : public QZUIBehaviour {
    QZ_TYPE(UnlimitedItem, QZUIBehaviour, "QZFrame.UnlimitedItem")

public:
    /// Takes the entry, and its size from the list along the scroll direction.
    virtual void Init(int index, const Value& itemData, const Ref<UnlimitedList>& list);
    /// Redraws the item; nothing here.
    virtual void UpdateUI() {}
    /// Forgets the entry.
    virtual void Clear() { _baseItemData = Value(); }

    /// The anchored coordinate along the scroll direction. Setting it takes the other two from the template.
    float Position() const;
    void SetPosition(float position);

    Ref<engine::RectTransform> _rectTransform;
    Ref<UnlimitedList> _list;
    Value _baseItemData;
    int Index = 0;
};

/// One scrolling column or row of entries of differing sizes. Items exist only for the entries that overlap the view:
/// they come from a pool of hidden objects and go back to it as they leave. Each frame it adds or removes at most one
/// item at each end, going on after the content stops until the view is covered. It sits on a scroll view's object.
class UnlimitedList : public QZUIBehaviour {
    QZ_TYPE(UnlimitedList, QZUIBehaviour, "QZFrame.UnlimitedList")

public:
    enum class Direction { Horizontal, Vertical };

    /// Hidden item objects under "cache_root".
    class ItemObjPool {
    public:
        void Init(const Ref<engine::GameObject>& recyle_root, const Ref<engine::GameObject>& temp);
        /// The oldest pooled object with the template's scale, or a new copy of the template.
        Ref<engine::GameObject> Get();
        void Recycle(const Ref<engine::GameObject>& obj);

        /// Oldest first.
        std::vector<Ref<engine::GameObject>> objList;
        Ref<engine::GameObject> _temp;
        Ref<engine::GameObject> _root;
    };

    /// Takes an entry and gives its size along the scroll direction.
    using SizeFunction = Delegate<float(const Value&)>;

    static void Describe(TypeBuilder<UnlimitedList>& type);

    /// Fixes the direction's factor and the view's size. False, leaving the list unusable, when the template has no
    /// UnlimitedItem.
    bool Init(const Ref<engine::GameObject>& temp, float spacing, SizeFunction getItemSizeFun);
    /// `dataList` is the caller's, shared. Without `fill_content` the next frame fills the view.
    void SetItemDataList(std::shared_ptr<IList> dataList, bool reset_position, bool fill_content);
    /// Pools every shown item without clearing it, and forgets the entries.
    void ClearAll();
    /// Measures the view again and binds the same entries afresh.
    void ResetSize();
    /// Moves the content there, clamped to the list, and rebuilds the shown items.
    void SetScrollPosition(float pos);
    void GoHead() { SetScrollPosition(0); }
    void GoTail();
    void UpdateShow();
    Ref<UnlimitedItem> GetLastItem() const;
    /// Throws ArgumentOutOfRangeException past the entries, and when none are bound.
    Value GetItemData(int index) const;
    int _itemCount() const { return _dataList ? _dataList->Count() : 0; }
    float ViewSize() const { return _viewSize; }
    float ContentSize() const { return _contentSize; }
    float ContentPositon() const;
    void SetContentPositon(float position);
    Ref<engine::GameObject> ContentGo() const;

    bool IsVertical() const { return _direction == Direction::Vertical; }
    int DirectionFactor() const { return _directionFactor; }
    float ItemSize(const Value& entry) const { return _getItemSizeFun ? _getItemSizeFun(entry) : 0.f; }
    /// The template's anchored position, which items keep across the scroll direction.
    engine::Vector3 TemplatePosition() const;
    const std::vector<Ref<UnlimitedItem>>& ShownItems() const { return _showItemList; }
    int MinShowIndex() const { return _min_show_index; }
    int MaxShowIndex() const { return _max_show_index; }

protected:
    void Update() override;

private:
    void AttachChild(const Ref<engine::GameObject>& obj);
    Ref<UnlimitedItem> TakeItem(int index);
    void Drop(const Ref<UnlimitedItem>& item);
    /// One step toward the end (1) or the start (-1); whether it changed anything.
    bool StepToward(int way, float pos);
    void SetShownIndices();

    Direction _direction = Direction::Vertical;
    float _spacing = 0;
    Ref<engine::RectTransform> _content;
    Ref<engine::GameObject> _cacheRoot;
    Ref<engine::GameObject> _itemTemp;
    std::shared_ptr<IList> _dataList;
    ItemObjPool _itemObjPool;
    float _viewSize = 0;
    float _contentSize = 0;
    float _prePosition = 0;
    std::vector<Ref<UnlimitedItem>> _showItemList;
    int _min_show_index = -1;
    int _max_show_index = -1;
    int _directionFactor = 1;
    float _original_content_pos = 0;
    SizeFunction _getItemSizeFun;
    engine::Vector2 _tempOffsetMin;
    engine::Vector2 _tempOffsetMax;
    /// The way of the last movement, which the steps follow until the view is covered; 0 once it is.
    int lastWay_ = 0;
};

QZ_ENUM(UnlimitedList::Direction, "QZFrame.UnlimitedList.Direction", Horizontal, Vertical)

}  // namespace qz
