#pragma once

#include "frame/core/component/QZBehaviour.h"
#include "runtime/OrderedMap.h"

namespace qz {

class TablePage;

/// Shows a long run of items as numbered pages, like the leaves of a book. Each page is a copy of a page template
/// holding copies of an item template; pages are made lazily, up to three on either side of the one in view, and a
/// turn reports page by page which pages went in or out and which is now in view, so that the caller can animate it.
/// The routines are the caller's to run; they wait for the templates, the page buffer and a running refresh.
class TableGroup : public QZBehaviour {
    QZ_TYPE(TableGroup, QZBehaviour, "QZFrame.TableGroup")

public:
    static void Describe(TypeBuilder<TableGroup>& type);

    /// Fills one item, given its index among all the items.
    using UpdateItemFunc = Delegate<void(const Ref<engine::GameObject>& item, int index)>;
    /// Told of a page and its number.
    using PageFunc = Delegate<void(const Ref<engine::GameObject>& page, int pageIndex)>;

    static int GetMaxPageCount(int totalItemsCount, int pageItemsCount);

    /// The templates arrive later, through the asset service.
    void InitRes(const std::string& pageName, const std::string& pagePath, const std::string& itemName,
                 const std::string& itemPath);
    /// `pageItemCount` is at least 1.
    void InitCount(int pageItemCount, int totalItemCount);
    void InitDelegate(UpdateItemFunc onUpdateItemFunc, PageFunc onPageInFunc, PageFunc onPageOutFunc,
                      PageFunc onPageInTheViewFunc, PageFunc onPageOutOfViewFunc);

    Routine ShowPage(int index);
    Routine UpdateAllPages();
    /// Makes nothing when the page exists by the time the templates are there.
    Routine CreatePage(int index);
    Routine UpdatePage(int index);
    Routine ResetPageBuff(int currPageIndex);
    Routine ChangePage(int changeIndex);

    int GetCurrPageIndex() const { return _currPageIndex; }
    Ref<TablePage> GetPage(int index) const;
    Ref<engine::GameObject> GetItemGo(int index) const;
    /// The item's position within the first page that holds it, or -1.
    int GetItemIndex(const Ref<engine::GameObject>& itemGo) const;
    void SetPageItemsCount(int count);
    int GetPageItemsCount() const { return _pageItemsCount; }
    int GetPageItemsCount(int pageIndex) const;
    /// Draws lower page numbers above higher ones.
    void UpdateAllPageSiblingIndex();

    void OnUpdateItem(const Ref<engine::GameObject>& item, int pageIndex, int itemIndex);
    void OnPageIn(const Ref<engine::GameObject>& page, int pageIndex);
    void OnPageOut(const Ref<engine::GameObject>& page, int pageIndex);
    void OnPageInTheView(const Ref<engine::GameObject>& page, int pageIndex);
    void OnPageOutOfView(const Ref<engine::GameObject>& page, int pageIndex);

protected:
    void OnDestroy() override;

private:
    bool TemplatesLoaded() const { return _pageTemplate && _itemTemplate; }
    int MaxPageCount() const { return GetMaxPageCount(_totalItemsCount, _pageItemsCount); }
    bool HasPage(int index) const { return _pageDic.Contains(index); }
    void Notify(int pageIndex, void (TablePage::*notify)());

    bool _isInitRes = false;
    bool _isInitCount = false;
    bool _isInitDelegate = false;
    Ref<engine::GameObject> _pageTemplate;
    Ref<engine::GameObject> _itemTemplate;
    int _pageItemsCount = 0;
    int _totalItemsCount = 0;
    UpdateItemFunc _onUpdateItemFunc;
    PageFunc _onPageInFunc;
    PageFunc _onPageOutFunc;
    PageFunc _onPageInTheViewFunc;
    PageFunc _onPageOutOfViewFunc;
    int _currPageIndex = 0;
    OrderedMap<int, Ref<TablePage>> _pageDic;
    bool _isFinishedResetPageBuff = false;
    bool _isInUpdatePage = false;
};

/// One page of a TableGroup: copies of the item template, of which the first `_itemCount` are shown.
class TablePage : public QZBehaviour {
    QZ_TYPE(TablePage, QZBehaviour, "QZFrame.TablePage")

public:
    static void Describe(TypeBuilder<TablePage>& type);

    using UpdateItemFunc = Delegate<void(const Ref<engine::GameObject>& item, int pageIndex, int itemIndex)>;
    using PageFunc = TableGroup::PageFunc;

    void Init(const Ref<engine::GameObject>& itemTemplate, UpdateItemFunc onUpdateItemFunc, PageFunc onPageInFunc,
              PageFunc onPageOutFunc, PageFunc onPageInTheViewFunc, PageFunc onPageOutOfViewFunc);
    void SetPageIndex(int index) { _pageIndex = index; }
    int GetPageIndex() const { return _pageIndex; }
    void SetPageItemsCount(int count);
    int GetPageItemsCount() const { return _itemCount; }
    Ref<engine::GameObject> GetItemGo(int index) const { return At(_itemGoList, index); }
    int GetItemIndex(const Ref<engine::GameObject>& itemGo) const;
    std::vector<Ref<engine::GameObject>> GetPageItemGos() const { return _itemGoList; }

    void PageIn();
    void PageOut();
    void PageInTheView();
    void PageOutOfView();

    /// Makes the copies that are missing and shows just `_itemCount` of them; copies are only ever hidden.
    void ResetItemsBuff();
    Routine UpdateAllItems();

protected:
    void OnDestroy() override;

private:
    void Tell(const PageFunc& func);

    int _pageIndex = 0;
    Ref<engine::GameObject> _itemTemplate;
    int _itemCount = 0;
    UpdateItemFunc _onUpdateItemFunc;
    PageFunc _onPageInFunc;
    PageFunc _onPageOutFunc;
    PageFunc _onPageInTheViewFunc;
    PageFunc _onPageOutOfViewFunc;
    std::vector<Ref<engine::GameObject>> _itemGoList;
    bool _isFinishedResetItemsBuff = false;
};

}  // namespace qz
