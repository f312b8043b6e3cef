#pragma once

#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "frame/ui/ObservableList.h"
#include "widgets/lists/InfiniteList.h"
#include "widgets/lists/List.h"
#include "widgets/lists/UICircularScrollView.h"
#include "widgets/lists/UnlimitedList.h"
#include "widgets/lists/recycling/LoopScrollCtrl.h"

namespace game {

/// Fills the lists screen with sample entries when it starts, and names what was last tapped or centred on its line
/// "Picked".
class ListsSamples : public qz::QZBehaviour {
    QZ_TYPE(ListsSamples, qz::QZBehaviour, "Game.Hotfix.ListsSamples")

public:
    static void Describe(qz::TypeBuilder<ListsSamples>& type);

    /// The grid's entries at first; reaching its end adds `kGridMore` at a time, up to `kGridMost`.
    static constexpr int kGridEntries = 1000;
    static constexpr int kGridMore = 30;
    static constexpr int kGridMost = 1090;
    static constexpr int kRows = 500;
    /// The plain grid starts with `List::InitialItemNum` items and loads `List::BufferSize` more at each step.
    static constexpr int kPlainMost = 100;
    static constexpr int kCircleEntries = 200;
    static constexpr int kCards = 100;

    qz::Ref<qz::InfiniteList> grid;
    qz::Ref<qz::UnlimitedList> rows;
    qz::Ref<qz::List> plain;
    qz::Ref<qz::UICircularScrollView> circle;
    qz::Ref<qz::LoopScrollCtrl> loop;
    qz::Ref<qz::engine::GameObject> chip;
    qz::Ref<qz::engine::Text> picked;

    /// Shared with the grid and the rows, which show them.
    std::shared_ptr<qz::ObservableList<int>> gridEntries;
    std::shared_ptr<qz::ObservableList<int>> rowHeights;

    void Pick(std::string what);

protected:
    void Awake() override;
    void Start() override;

private:
    void FillGrid();
    void FillRows();
    void FillPlain();
    void LoadPlain(int first);
    qz::Ref<qz::engine::GameObject> MakeChip(int number);
};

}  // namespace game
