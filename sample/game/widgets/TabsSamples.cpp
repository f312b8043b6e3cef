/*
 * Drives three independent widgets, each skipped when unset: a tab group, a toggle strip and a
 * paged table. The tabs take their names, panel texts and news marks from one constant array,
 * matched to toggles and panels by index. `ShowPanel` serves both the tab callback and the first
 * display, so caption and news mark change in one place. Page turns run as coroutines, and the
 * handle in `turning` keeps a second turn from starting while one runs.
 */
#include "sample/game/widgets/TabsSamples.h"

#include "runtime/text/Format.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/tabs/TabToggle.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

namespace {

// One tab's texts, and whether it starts with a red point.
struct TabSample {
    const char* name;
    const char* panel;
    bool news;
};

constexpr TabSample kTabs[] = {{"Inbox", "No new messages", false},
                               {"Friends", "Two friends are playing now", true},
                               {"Shop", "A pack of 100 coins is on offer", true}};

}  // namespace

void TabsSamples::Describe(qz::TypeBuilder<TabsSamples>& type) {
    type.Field("tab", &TabsSamples::tab);
    type.Field("tabCaption", &TabsSamples::tabCaption);
    type.Field("strip", &TabsSamples::strip);
    type.Field("stripCaption", &TabsSamples::stripCaption);
    type.Field("pages", &TabsSamples::pages);
    type.Field("pagesCaption", &TabsSamples::pagesCaption);
    // Registered by name, as nothing in this class binds these two to a button.
    type.Method("OnPrevPage", &TabsSamples::OnPrevPage);
    type.Method("OnNextPage", &TabsSamples::OnNextPage);
}

void TabsSamples::Start() {
    QZBehaviour::Start();
    if (tab) FillTabs();
    if (strip) {
        // Set before the strip is laid out. The caption is also written directly below, so it is
        // right without waiting for a selection.
        strip->onSelectCall = {this, [this](int index) {
                                   if (stripCaption) stripCaption->SetText(qz::Format("Button {0} is selected", index));
                               }};
        strip->LayoutButtonChilds();
        if (stripCaption) stripCaption->SetText(qz::Format("Button {0} is selected", strip->GetSelectedIndex()));
    }
    if (pages) FillTable();
}

void TabsSamples::FillTabs() {
    // Toggles beyond the sample array keep their authored look; with fewer toggles the spare
    // entries go unused.
    const int count = std::min(qz::CountOf(tab->toggleList), static_cast<int>(std::size(kTabs)));
    for (int i = 0; i < count; ++i) {
        if (const auto toggle = tab->toggleList[i]->GetComponent<qz::TabToggle>()) {
            toggle->SetName_(kTabs[i].name);
            toggle->SetRedPointVisible(kTabs[i].news);
        }
        SetLabel(tab->panelList[i], kTabs[i].panel);
    }
    tab->TabClickCallBack() += {this, &TabsSamples::ShowPanel};
    // The panels follow the toggles from the first change on; until then they show as the toggles stand.
    for (int i = 0; i < count; ++i) {
        const bool on = tab->toggleList[i]->IsOn();
        tab->panelList[i]->SetActive(on);
        // This also clears the red point of a tab that starts open, even though the loop above has
        // just set it.
        if (on) ShowPanel(tab->panelList[i]);
    }
}

void TabsSamples::ShowPanel(const Ref<GameObject>& panel) {
    for (int i = 0; i < qz::CountOf(tab->panelList); ++i) {
        // Panels past the end of `kTabs` have no name to show, and skipping them keeps the index
        // within the array.
        if (tab->panelList[i] != panel || i >= static_cast<int>(std::size(kTabs))) continue;
        if (tabCaption) tabCaption->SetText(qz::Format("Showing {0}", kTabs[i].name));
        // The news is seen once its tab is open.
        if (const auto toggle = tab->toggleList[i]->GetComponent<qz::TabToggle>()) toggle->SetRedPointVisible(false);
    }
}

void TabsSamples::FillTable() {
    // Templates, counts and callbacks are all given before the first page is asked for.
    pages->InitRes("TablePage", kPagesBundle, "TableItem", kPagesBundle);
    pages->InitCount(kPerPage, kEntries);
    const auto show = [](bool shown) {
        return qz::TableGroup::PageFunc([shown](const Ref<GameObject>& page, int) { page->SetActive(shown); });
    };
    pages->InitDelegate([](const Ref<GameObject>& item, int index) { SetLabel(item, qz::ToText(index + 1)); }, nullptr,
                        nullptr, show(true), show(false));
    // The first page counts as a turn too, so the buttons do nothing until it is shown.
    turning = StartCoroutine(ShowPage(0));
}

void TabsSamples::Turn(int way) {
    const int target = pages->GetCurrPageIndex() + way;
    // The 57 entries at 6 a page make nine full pages and one of three. A target outside the range
    // is dropped, without wrapping round.
    if (IsTurning() || target < 0 || target >= qz::TableGroup::GetMaxPageCount(kEntries, kPerPage)) return;
    turning = StartCoroutine(ShowPage(target));
}

qz::Routine TabsSamples::ShowPage(int page) {
    // Waits for the table to finish, so the caption changes after the page does and `IsTurning`
    // stays true until then. Page 0 is written as "Page 1".
    co_yield pages->ShowPage(page);
    if (pagesCaption) {
        pagesCaption->SetText(
            qz::Format("Page {0} of {1}", page + 1, qz::TableGroup::GetMaxPageCount(kEntries, kPerPage)));
    }
}

}  // namespace game
