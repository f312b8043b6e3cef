/*
 * Builds pages of items from two loaded templates and tells its owner when to fill an item and
 * when pages come and go. InitRes, InitCount and InitDelegate come first, in any order; ShowPage
 * then makes and fills the page, prepares neighbours and sends the page notices. Pages are made
 * when needed and kept in _pageDic by index. Each TablePage holds its item copies and reports
 * through the group, which passes the calls on to the owner. The routines coordinate through
 * _isInUpdatePage and _isFinishedResetPageBuff.
 */
#include "widgets/lists/TableGroup.h"

#include <algorithm>

#include "frame/assets/service/IAssetService.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

namespace {

/// A copy under `parent` that keeps the template's world placement and is then set to the parent's own.
Ref<GameObject> CopyUnder(const Ref<GameObject>& original, const Ref<Transform>& parent) {
    const Ref<GameObject> copy = Instantiate(original, parent, true);
    const Ref<Transform> transform = copy->GetTransform();
    transform->SetLocalRotation({});
    transform->SetLocalScale(Vector3(1));
    transform->SetLocalPosition({});
    return copy;
}

}  // namespace

void TableGroup::Describe(TypeBuilder<TableGroup>& type) {
    type.Method("InitRes", &TableGroup::InitRes);
    type.Method("InitCount", &TableGroup::InitCount);
    type.Method("ShowPage", &TableGroup::ShowPage);
    type.Method("UpdateAllPages", &TableGroup::UpdateAllPages);
    type.Method("GetCurrPageIndex", &TableGroup::GetCurrPageIndex);
}

int TableGroup::GetMaxPageCount(int totalItemsCount, int pageItemsCount) {
    // The count is rounded up: 23 items at 10 a page make 3 pages, 20 make 2. A page size of 0
    // gives no pages instead of a division by zero.
    if (pageItemsCount <= 0) return 0;
    return totalItemsCount / pageItemsCount + (totalItemsCount % pageItemsCount != 0 ? 1 : 0);
}

void TableGroup::InitRes(const std::string& pageName, const std::string& pagePath, const std::string& itemName,
                         const std::string& itemPath) {
    // Says that the templates were asked for, not that they have arrived; CreatePage and
    // UpdatePage wait for them through TemplatesLoaded.
    _isInitRes = true;
    const Ref<IAssetService> assets = Services::GetAssetService();
    if (!assets) return Console::Error("TableGroup :: InitRes : no asset service");
    const auto keep = [this](const std::shared_ptr<LoadedAsset>& handle) {
        if (handle) addToReleaseListAndRetain(handle);
    };
    keep(assets->LoadAsset<GameObject>(
        pagePath, pageName, {this, [this](const Ref<GameObject>& page, const std::string&) { _pageTemplate = page; }},
        false));
    keep(assets->LoadAsset<GameObject>(
        itemPath, itemName, {this, [this](const Ref<GameObject>& item, const std::string&) { _itemTemplate = item; }},
        false));
}

void TableGroup::InitCount(int pageItemCount, int totalItemCount) {
    _pageItemsCount = pageItemCount;
    _totalItemsCount = totalItemCount;
    const int pages = MaxPageCount();
    for (const auto& [index, page] : _pageDic) {
        // Pages past the new total are hidden, not removed, and come back if the total grows. The
        // item counts inside the pages are left alone here; UpdateAllPages brings them up to date.
        if (page) page->GetGameObject()->SetActive(index < pages);
    }
    _isInitCount = true;
}

void TableGroup::InitDelegate(UpdateItemFunc onUpdateItemFunc, PageFunc onPageInFunc, PageFunc onPageOutFunc,
                              PageFunc onPageInTheViewFunc, PageFunc onPageOutOfViewFunc) {
    _onUpdateItemFunc = std::move(onUpdateItemFunc);
    _onPageInFunc = std::move(onPageInFunc);
    _onPageOutFunc = std::move(onPageOutFunc);
    _onPageInTheViewFunc = std::move(onPageInTheViewFunc);
    _onPageOutOfViewFunc = std::move(onPageOutOfViewFunc);
    _isInitDelegate = true;
}

Routine TableGroup::ShowPage(int index) {
    if (!_isInitRes || !_isInitCount || !_isInitDelegate) {
        Console::Error("TableGroup :: ShowPage : Please do 'InitRes' and 'InitCount' and 'InitDelegate' first!");
        co_return;
    }
    while (_isInUpdatePage) co_yield NextFrame();
    // A negative page would be made and filled with negative item indices.
    if (index < 0 || index >= MaxPageCount()) {
        // The range is checked after the wait, so a total that InitCount changed in the meantime
        // is the one that counts.
        Console::Error("TableGroup :: ShowPage : ((index >= maxPageCount))");
        co_return;
    }
    if (!HasPage(index)) {
        co_yield CreatePage(index);
        co_yield UpdatePage(index);
    }
    co_yield ResetPageBuff(index);
    co_yield ChangePage(index);
    co_yield NextFrame();
}

Routine TableGroup::CreatePage(int index) {
    while (!TemplatesLoaded()) co_yield NextFrame();
    // Another caller may have made it while both waited for the templates.
    if (HasPage(index)) co_return;
    const Ref<GameObject> copy = CopyUnder(_pageTemplate, GetTransform());
    const Ref<TablePage> page = copy->GetComponent<TablePage>();
    if (!page) {
        Console::Error("TableGroup :: CreatePage : (page == null)");
        co_return;
    }
    // Init comes before SetPageItemsCount, which copies items from the template that Init hands
    // over; the other way round the page would get no items. The index must be set before
    // UpdateAllPageSiblingIndex sorts by it.
    page->Init(_itemTemplate, {this, &TableGroup::OnUpdateItem}, {this, &TableGroup::OnPageIn},
               {this, &TableGroup::OnPageOut}, {this, &TableGroup::OnPageInTheView},
               {this, &TableGroup::OnPageOutOfView});
    page->SetPageIndex(index);
    page->SetPageItemsCount(GetPageItemsCount(index));
    _pageDic.Set(index, page);
    UpdateAllPageSiblingIndex();
    co_yield NextFrame();
}

Routine TableGroup::UpdatePage(int index) {
    while (!TemplatesLoaded()) co_yield NextFrame();
    // Another routine may still be making the page. The limit turns a page that never comes into
    // an error instead of an endless wait.
    for (int frames = 0; !HasPage(index) && frames < 10000; ++frames) co_yield NextFrame();
    const Ref<TablePage> page = _pageDic.GetOr(index);
    if (!page) {
        Console::Error("TableGroup :: UpdatePage : !_pageDic.ContainsKey(index)");
        co_return;
    }
    co_yield page->UpdateAllItems();
    co_yield NextFrame();
}

Routine TableGroup::ResetPageBuff(int currPageIndex) {
    // ChangePage holds back until this is true again, so its notices find the neighbours already
    // made.
    _isFinishedResetPageBuff = false;
    const int pages = MaxPageCount();
    // Nothing is made ahead while the next page exists; once it is missing, up to three are made
    // in one go. Showing page 0 of 6 makes 1, 2 and 3; pages 1 and 2 then add nothing, and page 3
    // makes 4 and 5.
    if (!HasPage(currPageIndex + 1)) {
        for (int n = currPageIndex + 1; n <= currPageIndex + 3 && n < pages; ++n) {
            co_yield CreatePage(n);
            co_yield UpdatePage(n);
        }
    }
    // The same backwards, which matters after a jump: going straight from page 0 to page 10 makes
    // 9, 8 and 7.
    if (currPageIndex > 0 && !HasPage(currPageIndex - 1)) {
        for (int n = currPageIndex - 1; n >= currPageIndex - 3 && n >= 0; --n) {
            co_yield CreatePage(n);
            co_yield UpdatePage(n);
        }
    }
    _isFinishedResetPageBuff = true;
    co_yield NextFrame();
}

void TableGroup::Notify(int pageIndex, void (TablePage::*notify)()) {
    // Pages that a jump skipped and that were never made are passed over silently.
    if (const Ref<TablePage> page = _pageDic.GetOr(pageIndex)) (page.Get()->*notify)();
}

Routine TableGroup::ChangePage(int changeIndex) {
    while (!_isFinishedResetPageBuff) co_yield NextFrame();
    const int cur = _currPageIndex;
    if (changeIndex < cur) {
        // Going back from page 4 to 2, pages 4, 3 and 2 are told they are in view, then 3 and 2 to
        // come in. Page 4 gets no PageIn, as the lower pages are drawn over it.
        for (int n = cur; n >= changeIndex; --n) Notify(n, &TablePage::PageInTheView);
        for (int n = cur - 1; n >= changeIndex; --n) Notify(n, &TablePage::PageIn);
    } else if (changeIndex > cur) {
        for (int n = cur; n <= changeIndex; ++n) Notify(n, &TablePage::PageInTheView);
        // Going on from page 2 to 4, pages 2 and 3 go out and uncover page 4, which gets only the
        // in-view notice.
        for (int n = cur; n < changeIndex; ++n) Notify(n, &TablePage::PageOut);
    } else {
        Notify(changeIndex, &TablePage::PageInTheView);
    }
    for (const Ref<TablePage>& page : _pageDic.Values()) {
        // Pages passed on the way were told above that they are in view, and this takes it back.
        if (page && page->GetPageIndex() != changeIndex) page->PageOutOfView();
    }
    // Changed last, so during the notices the group still has the old page as current.
    _currPageIndex = changeIndex;
    co_yield NextFrame();
}

Routine TableGroup::UpdateAllPages() {
    // A ShowPage that starts now waits until this is cleared.
    _isInUpdatePage = true;
    for (int p = 0; p < MaxPageCount(); ++p) {
        const Ref<TablePage> page = _pageDic.GetOr(p);
        if (!page) continue;
        // Must come before the filling, since it makes the copies that UpdatePage hands to the
        // callback. Pages not made yet need nothing here: CreatePage gives them their count.
        page->SetPageItemsCount(GetPageItemsCount(p));
        co_yield UpdatePage(p);
    }
    _isInUpdatePage = false;
    co_yield NextFrame();
}

Ref<TablePage> TableGroup::GetPage(int index) const {
    const Ref<TablePage> page = _pageDic.GetOr(index);
    if (!page) Console::Error("TableGroup :: GetPage : (!_pageDic.ContainsKey(index))");
    return page;
}

Ref<GameObject> TableGroup::GetItemGo(int index) const {
    if (_pageItemsCount <= 0) return nullptr;
    // At 10 a page, item 13 is item 3 of page 1. A page not made yet gives null and an error in
    // the log.
    const Ref<TablePage> page = GetPage(index / _pageItemsCount);
    return page ? page->GetItemGo(index % _pageItemsCount) : nullptr;
}

int TableGroup::GetItemIndex(const Ref<GameObject>& itemGo) const {
    for (const Ref<TablePage>& page : _pageDic.Values()) {
        const int index = page ? page->GetItemIndex(itemGo) : -1;
        if (index >= 0) return index;
    }
    return -1;
}

void TableGroup::SetPageItemsCount(int count) {
    _pageItemsCount = count;
    for (const Ref<TablePage>& page : _pageDic.Values()) {
        if (page) page->SetPageItemsCount(count);
    }
}

int TableGroup::GetPageItemsCount(int pageIndex) const {
    const int pages = MaxPageCount();
    if (pageIndex >= pages) {
        Console::Error(
            Format("TableGroup :: GetPageItemsCount :  (pageIndex >= maxPageCount), pageIndex = {0}, "
                   "maxPageCount = {1}",
                   pageIndex, pages));
        return 0;
    }
    // The last page takes what is left: 23 items at 10 a page leave 23 - 2 * 10 = 3, and 20 items
    // leave a full 10.
    return pageIndex == pages - 1 ? _totalItemsCount - pageIndex * _pageItemsCount : _pageItemsCount;
}

void TableGroup::UpdateAllPageSiblingIndex() {
    std::vector<Ref<TablePage>> pages;
    for (const Ref<TablePage>& page : _pageDic.Values()) {
        if (page) pages.push_back(page);
    }
    // Later children are drawn on top, so the highest page goes first and page 0 last.
    std::ranges::sort(pages, std::greater{}, &TablePage::GetPageIndex);
    for (const Ref<TablePage>& page : pages) page->GetTransform()->SetAsLastSibling();
}

void TableGroup::OnUpdateItem(const Ref<GameObject>& item, int pageIndex, int itemIndex) {
    // Turns the page's own item number into one across all pages: item 3 of page 1, at 10 a page,
    // is 3 + 1 * 10 = 13.
    if (_onUpdateItemFunc) _onUpdateItemFunc(item, itemIndex + pageIndex * _pageItemsCount);
}

void TableGroup::OnPageIn(const Ref<GameObject>& page, int pageIndex) {
    if (_onPageInFunc) _onPageInFunc(page, pageIndex);
}

void TableGroup::OnPageOut(const Ref<GameObject>& page, int pageIndex) {
    if (_onPageOutFunc) _onPageOutFunc(page, pageIndex);
}

void TableGroup::OnPageInTheView(const Ref<GameObject>& page, int pageIndex) {
    if (_onPageInTheViewFunc) _onPageInTheViewFunc(page, pageIndex);
}

void TableGroup::OnPageOutOfView(const Ref<GameObject>& page, int pageIndex) {
    if (_onPageOutOfViewFunc) _onPageOutOfViewFunc(page, pageIndex);
}

void TableGroup::OnDestroy() {
    _pageDic.Clear();
    QZBehaviour::OnDestroy();
}

void TablePage::Describe(TypeBuilder<TablePage>& type) {
    type.Method("GetPageIndex", &TablePage::GetPageIndex);
    type.Method("GetPageItemsCount", static_cast<int (TablePage::*)() const>(&TablePage::GetPageItemsCount));
}

void TablePage::Init(const Ref<GameObject>& itemTemplate, UpdateItemFunc onUpdateItemFunc, PageFunc onPageInFunc,
                     PageFunc onPageOutFunc, PageFunc onPageInTheViewFunc, PageFunc onPageOutOfViewFunc) {
    _itemTemplate = itemTemplate;
    _onUpdateItemFunc = std::move(onUpdateItemFunc);
    _onPageInFunc = std::move(onPageInFunc);
    _onPageOutFunc = std::move(onPageOutFunc);
    _onPageInTheViewFunc = std::move(onPageInTheViewFunc);
    _onPageOutOfViewFunc = std::move(onPageOutOfViewFunc);
}

void TablePage::SetPageItemsCount(int count) {
    // Copies are made, shown or hidden at once, but not filled; that waits for UpdateAllItems.
    _itemCount = count;
    ResetItemsBuff();
}

int TablePage::GetItemIndex(const Ref<GameObject>& itemGo) const {
    const auto found = std::ranges::find(_itemGoList, itemGo);
    return found == _itemGoList.end() ? -1 : static_cast<int>(found - _itemGoList.begin());
}

void TablePage::Tell(const PageFunc& func) {
    if (func) func(GetGameObject(), _pageIndex);
}

void TablePage::PageIn() {
    Tell(_onPageInFunc);
}

void TablePage::PageOut() {
    Tell(_onPageOutFunc);
}

void TablePage::PageInTheView() {
    Tell(_onPageInTheViewFunc);
}

void TablePage::PageOutOfView() {
    Tell(_onPageOutOfViewFunc);
}

void TablePage::ResetItemsBuff() {
    _isFinishedResetItemsBuff = false;
    // The list only grows. Going from 10 items to 3 hides seven copies, and going back to 10 shows
    // them again without making new ones. With no template the list stays short, which
    // UpdateAllItems reports.
    while (CountOf(_itemGoList) < _itemCount && _itemTemplate) {
        _itemGoList.push_back(CopyUnder(_itemTemplate, GetTransform()));
    }
    for (int i = 0; i < CountOf(_itemGoList); ++i) {
        if (_itemGoList[i]) _itemGoList[i]->SetActive(i < _itemCount);
    }
    _isFinishedResetItemsBuff = true;
}

Routine TablePage::UpdateAllItems() {
    while (!_isFinishedResetItemsBuff) co_yield NextFrame();
    // The loop below indexes the list up to _itemCount, so a shorter list has to stop here.
    if (_itemCount > CountOf(_itemGoList)) {
        Console::Error("TablePage :: UpdateAllItems : (_itemCount > _itemGoList.Count)");
        co_return;
    }
    for (int i = 0; i < _itemCount; ++i) {
        if (_onUpdateItemFunc) _onUpdateItemFunc(_itemGoList[i], _pageIndex, i);
    }
}

void TablePage::OnDestroy() {
    _itemGoList.clear();
    QZBehaviour::OnDestroy();
}

}  // namespace qz
