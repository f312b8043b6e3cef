#pragma once

#include "engine/ui/controls/Button.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// One button of a TabMenu.
class MenuItem : public QZBehaviour {
    QZ_TYPE(MenuItem, QZBehaviour, "QZFrame.MenuItem")

public:
    static void Describe(TypeBuilder<MenuItem>& type);

    /// The button on its own object, once Init has run.
    Ref<engine::Button> Btn;

    void Init();
};

/// A strip of buttons that only tracks which one is selected and reports each change of selection; showing content
/// is left to the listener.
class TabMenu : public QZBehaviour {
    QZ_TYPE(TabMenu, QZBehaviour, "QZFrame.TabMenu")

public:
    static void Describe(TypeBuilder<TabMenu>& type);

    using ClickItemHandler = Delegate<void(TabMenu&, const Ref<MenuItem>& current, const Ref<MenuItem>& previous)>;
    Event<TabMenu&, const Ref<MenuItem>&, const Ref<MenuItem>&> onClickItem;

    const std::vector<Ref<MenuItem>>& Items() const { return _items; }
    int SelectIndex = 0;

    /// Collects the active MenuItems below it, once until RemoveAllItems, and reports the one at SelectIndex.
    void Init();
    /// A copy of the template under the menu; it joins the items at the next collection.
    Ref<MenuItem> AddMenuItem(const Ref<MenuItem>& itemTemplate);
    void RemoveAllItems();
    /// Throws ArgumentOutOfRangeException, changing nothing, for an index that names no item.
    void SelectTab(int idx);
    void OnClickTab();

private:
    std::vector<Ref<MenuItem>> _items;
    Ref<MenuItem> _prev;
    Ref<MenuItem> _cur;
    bool _isInit = false;
};

}  // namespace qz
