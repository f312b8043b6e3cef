#pragma once

#include "engine/ui/text/Text.h"
#include "frame/core/component/QZBehaviour.h"
#include "widgets/lists/TableGroup.h"
#include "widgets/tabs/Tab.h"
#include "widgets/tabs/UIToggleControl.h"

namespace game {

/// Names the tabs of the tabs screen when it starts, fills its paged table, turns the table's pages on its buttons,
/// and writes under each widget what it shows.
class TabsSamples : public qz::QZBehaviour {
    QZ_TYPE(TabsSamples, qz::QZBehaviour, "Game.Hotfix.TabsSamples")

public:
    static void Describe(qz::TypeBuilder<TabsSamples>& type);

    static constexpr int kEntries = 57;
    static constexpr int kPerPage = 6;
    /// The bundle of the table's page and entry templates.
    static constexpr const char* kPagesBundle = "assets/game/ui/widgets/pages.vessel3d";

    qz::Ref<qz::Tab> tab;
    qz::Ref<qz::engine::Text> tabCaption;
    qz::Ref<qz::UIToggleControl> strip;
    qz::Ref<qz::engine::Text> stripCaption;
    qz::Ref<qz::TableGroup> pages;
    qz::Ref<qz::engine::Text> pagesCaption;

    /// Turn the table one page; nothing while a turn runs or past either end.
    void OnPrevPage() { Turn(-1); }
    void OnNextPage() { Turn(1); }
    /// Whether a turn of the table runs.
    bool IsTurning() const { return turning && turning->IsRunning(); }

protected:
    void Start() override;

private:
    void FillTabs();
    void FillTable();
    void Turn(int way);
    qz::Routine ShowPage(int page);
    void ShowPanel(const qz::Ref<qz::engine::GameObject>& panel);

    qz::engine::RoutineHandle turning;
};

}  // namespace game
