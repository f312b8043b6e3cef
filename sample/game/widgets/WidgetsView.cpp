/*
 * Builds a tab for each entry of kWidgetScreens and shows a copy of the selected entry's template.
 * A selection runs from OnSelect through ShowScreen to Place, either at once with a template kept
 * in `templates` or later from the load callback, which drops an answer for a tab that is no
 * longer wanted. LateUpdate refits the screen when the area's size changes, and evens the labels
 * until that has worked once.
 */
#include "sample/game/widgets/WidgetsView.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"
#include "sample/game/LoginStage.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void WidgetsView::Start() {
    QZViewBehaviour::Start();
    for (const WidgetScreen& each : kWidgetScreens) {
        const Ref<qz::MenuItem> item = tabs->AddMenuItem(tab);
        item->GetComponentInChildren<qz::engine::Text>(true)->SetText(std::string(each.label));
    }
    // Subscribed before Init, which already raises this event for the first tab.
    tabs->onClickItem += {this, &WidgetsView::OnSelect};
    // Collecting the items reports the first as selected, which shows its screen.
    tabs->Init();
}

void WidgetsView::LateUpdate() {
    Fit();
    EvenLabels();
}

void WidgetsView::EvenLabels() {
    if (labelsEven) return;
    std::vector<Ref<qz::engine::Text>> labels;
    int smallest = std::numeric_limits<int>::max();
    // One label that is not drawn yet puts off the whole pass to the next frame, before any size
    // has been changed.
    for (const Ref<qz::MenuItem>& item : tabs->Items()) {
        const Ref<qz::engine::Text> label = item->GetComponentInChildren<qz::engine::Text>(true);
        const qz::engine::TextGenerator& shaped = label->CachedTextGenerator();
        // Not yet drawn: the sizes are known after the canvas has been rebuilt.
        if (shaped.Characters().empty()) return;
        smallest = std::min(smallest, shaped.FontSizeUsed());
        labels.push_back(label);
    }
    for (const Ref<qz::engine::Text>& label : labels) {
        // The limit stays at or above the label's own minimum: with a smallest size of 18 and a
        // minimum of 20, the label gets 20.
        label->SetResizeTextMaxSize(std::max(smallest, label->ResizeTextMinSize()));
    }
    labelsEven = true;
}

void WidgetsView::OnBack() {
    qz::SystemManager::showStage(&qz::TypeOf<LoginStage>(), "LoginStage", false);
}

void WidgetsView::OnSelect(qz::TabMenu& menu, const Ref<qz::MenuItem>& current, const Ref<qz::MenuItem>& previous) {
    // Either item may be none. Comparing with `current` turns the old mark off and the new one on,
    // and leaves it on when both are the same item.
    for (const Ref<qz::MenuItem>& item : {previous, current}) {
        if (item) item->GetTransform()->Find("Mark")->GetGameObject()->SetActive(item == current);
    }
    ShowScreen(menu.SelectIndex);
}

void WidgetsView::ShowScreen(int index) {
    if (screen) qz::engine::Destroy(screen);
    // Cleared at once, so that Fit and CurrentScreen find no screen while the next one loads.
    screen = nullptr;
    settled = false;
    wanted = index;
    if (templates[index]) return Place(index, templates[index]);
    const std::string path(kWidgetScreens[index].path);
    // A screen that arrives after another tab was chosen is not shown.
    LoadAsset<GameObject>(path, {this, [this, index, path](const Ref<GameObject>& loaded) {
                                     if (index != wanted) return;
                                     if (!loaded) {
                                         qz::Log::Error("[WidgetsView] the screen {0} did not load", path);
                                         // A failure settles the view too; otherwise the stage,
                                         // which waits for IsScreenSettled, would never count as
                                         // loaded.
                                         settled = true;
                                         return;
                                     }
                                     Place(index, loaded);
                                 }});
}

void WidgetsView::Place(int index, const Ref<GameObject>& screenTemplate) {
    templates[index] = screenTemplate;
    screen = qz::engine::Instantiate(screenTemplate, screenArea);
    const std::string_view path = kWidgetScreens[index].path;
    // Keeps what follows the last slash: "Assets/Game/UI/Widgets/ListsScreen" gives "ListsScreen".
    screen->SetName(std::string(path.substr(path.rfind('/') + 1)));
    const std::string driver = "Game.Hotfix." + std::string(kWidgetScreens[index].label) + "Samples";
    // The type is looked up by name, so a label without a driver is no error, and a template that
    // already carries the component does not get a second one.
    if (const qz::Type* type = qz::Type::Find(driver); type && !screen->GetComponent(*type))
        screen->AddComponent(*type);
    // Forgets the last fit: the new copy is not scaled yet, and Fit would skip it if the area had
    // kept its size.
    fittedTo = {};
    Fit();
    settled = true;
    // The log file says what the player had on the screen when something went wrong.
    qz::Log::LogFile("[WidgetsView] showing {0}", path);
}

void WidgetsView::Fit() {
    const qz::Ref<qz::engine::RectTransform> rect =
        screen ? screen->GetComponent<qz::engine::RectTransform>() : nullptr;
    if (!rect) return;
    const qz::engine::Vector2 room = screenArea->GetRect().Size();
    // A height of zero would make the scale zero and 1 / scale infinite, so the fit waits for a
    // real size.
    if (room == fittedTo || room.y <= 0) return;
    fittedTo = room;
    // Stretched over the area at 1 / scale of its size, then scaled down into it.
    const float scale = std::min(room.y / kScreenHeight, 1.f);
    // The growth on each side. For a room of 1000 x 590 the scale is 0.5 and the growth (500,
    // 295), so the screen is laid out at 2000 x 1180 and drawn at 1000 x 590.
    const qz::engine::Vector2 grown = room * (1 / scale - 1) * 0.5f;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets(-grown, grown);
    rect->SetLocalScale({scale, scale, 1});
}

}  // namespace game
