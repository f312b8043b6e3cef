/*
 * Fills five list widgets with numbered sample data, each set up on its own and skipped when its
 * reference is unset. Grid and rows read from observable lists that the screen keeps as members;
 * the plain list receives finished items, and the circle and the loop ask a callback to label
 * their cells. Callbacks are in place before a widget is told to show its data, except for the
 * plain list, whose loader is set after its first items. Taps and centring end in `Pick`, which
 * writes the caption.
 */
#include "sample/game/widgets/ListsSamples.h"

#include "runtime/text/Format.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/lists/ListItemBehaviour.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void ListsSamples::Describe(qz::TypeBuilder<ListsSamples>& type) {
    type.Field("grid", &ListsSamples::grid);
    type.Field("rows", &ListsSamples::rows);
    type.Field("plain", &ListsSamples::plain);
    type.Field("circle", &ListsSamples::circle);
    type.Field("loop", &ListsSamples::loop);
    type.Field("chip", &ListsSamples::chip);
    type.Field("picked", &ListsSamples::picked);
}

void ListsSamples::Pick(std::string what) {
    if (picked) picked->SetText(std::move(what));
}

void ListsSamples::Awake() {
    QZBehaviour::Awake();
    // The strip's controller hands its callbacks to the strip when it starts, so they are set before then.
    if (loop) {
        // The index counts from 0 and the labels from 1, so index 0 reads "Centred card 1",
        // matching the label that `Start` gives that card.
        loop->CenterOnChild = {this, [this](int index) { Pick(qz::Format("Centred card {0}", index + 1)); }};
    }
}

void ListsSamples::Start() {
    QZBehaviour::Start();
    if (grid) FillGrid();
    if (rows) FillRows();
    if (plain && chip) FillPlain();
    if (circle) {
        // This number is shown as it comes, while the loop's index below gets one added.
        circle->Init([](const Ref<GameObject>& cell, int number) { SetLabel(cell, qz::ToText(number)); });
        circle->ShowList(kCircleEntries);
    }
    if (loop) {
        loop->OnProvideDelegate = [](const Ref<qz::engine::Transform>& cell, int index) {
            SetLabel(cell->GetGameObject(), qz::ToText(index + 1));
        };
        loop->RefillCells(kCards);
    }
}

void ListsSamples::FillGrid() {
    std::vector<int> entries(kGridEntries);
    for (int i = 0; i < kGridEntries; ++i) entries[i] = i + 1;
    // Kept in a member because the end callback later appends to this same list.
    gridEntries = qz::New<qz::ObservableList<int>>(entries);
    grid->Data(gridEntries);
    // Like a feed that has more to give once its end is reached.
    grid->MoveToEndCB = {this, [this] {
                             const int count = gridEntries->Count();
                             // The check comes before the addition, so the total stops exactly at
                             // `kGridMost` because the steps fit: 1000, 1030, 1060, 1090. Other
                             // constants could overshoot by up to `kGridMore - 1`.
                             if (count >= kGridMost) return;
                             std::vector<int> more(kGridMore);
                             // Numbering continues from the old count: 1000 entries are followed
                             // by 1001 to 1030.
                             for (int i = 0; i < kGridMore; ++i) more[i] = count + i + 1;
                             gridEntries->AddRange(more);
                             grid->ResetContentSize(count);
                         }};
}

void ListsSamples::FillRows() {
    std::vector<int> heights(kRows);
    // As 37 % 5 is 2, the factor cycles through 0, 2, 4, 1, 3, which gives heights of 50, 90, 130,
    // 70 and 110 before repeating.
    for (int i = 0; i < kRows; ++i) heights[i] = 50 + (i * 37 % 5) * 20;
    rowHeights = qz::New<qz::ObservableList<int>>(heights);
    const Ref<qz::engine::Transform> row = rows->GetTransform()->Find("Row");
    // Without a child named "Row", or when `Init` refuses, the list gets no data. The lambda turns
    // an entry into its height.
    if (!row || !rows->Init(row->GetGameObject(), 8, [](const qz::Value& entry) { return entry.As<float>(); })) return;
    rows->SetItemDataList(rowHeights, true, true);
}

void ListsSamples::FillPlain() {
    std::vector<Ref<GameObject>> items;
    for (int i = 0; i < plain->InitialItemNum; ++i) items.push_back(MakeChip(i + 1));
    plain->SetList(items, true, true);
    plain->LoadHeadCallBack = {this, &ListsSamples::LoadPlain};
    plain->IsLoadedHead = true;
}

// Appends the items from index `first` on, at most `BufferSize` of them and none past
// `kPlainMost`. Reaching that total clears `IsLoadedHead`, which `FillPlain` had set.
void ListsSamples::LoadPlain(int first) {
    for (int i = first; i < first + plain->BufferSize && i < kPlainMost; ++i) {
        plain->AddItemBasedIndex(MakeChip(i + 1), plain->GetListItemCount());
    }
    if (plain->GetListItemCount() >= kPlainMost) plain->IsLoadedHead = false;
}

Ref<GameObject> ListsSamples::MakeChip(int number) {
    // The copy goes beside its template and is switched on explicitly, so the template itself can
    // stay hidden. It has to carry a `ListItemBehaviour` and a label.
    const Ref<GameObject> item = qz::engine::Instantiate(chip, chip->GetTransform()->Parent());
    item->SetName(qz::Format("Item {0}", number));
    item->SetActive(true);
    SetLabel(item, qz::Format("Item {0}", number));
    item->GetComponent<qz::ListItemBehaviour>()->OnItemPointerClick = {
        this, [this, number](qz::engine::PointerEventData&) { Pick(qz::Format("Plain item {0}", number)); }};
    return item;
}

}  // namespace game
