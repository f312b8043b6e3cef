#pragma once

#include <array>
#include <string_view>

#include "engine/ui/text/Text.h"
#include "frame/core/binding/BindControlEvent.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "widgets/tabs/TabMenu.h"

namespace game {

/// One screen of the widgets stage: the label of its tab and its template, by asset path.
struct WidgetScreen {
    std::string_view label;
    std::string_view path;
};

/// The screens, in the order of their tabs. A screen is a plain template; whatever it needs filled, a component of
/// its own fills when the screen starts. A screen that the widgets' own tests also open, without the game's code,
/// names no component of the game: the view adds "Game.Hotfix.<label>Samples" to it, when the game has one.
inline constexpr WidgetScreen kWidgetScreens[] = {
    {"Lists", "Assets/Game/UI/Widgets/ListsScreen"},   {"Carousels", "Assets/Game/UI/Widgets/CarouselsScreen"},
    {"Tabs", "Assets/Game/UI/Widgets/TabsScreen"},     {"Image", "Assets/Game/UI/Widgets/ImageScreen"},
    {"Text", "Assets/Game/UI/Widgets/TextScreen"},     {"Render", "Assets/Game/UI/Widgets/RenderScreen"},
    {"Layout", "Assets/Game/UI/Widgets/LayoutScreen"}, {"Input", "Assets/Game/UI/Widgets/InputScreen"},
    {"Extras", "Assets/Game/UI/Widgets/ExtrasScreen"}, {"Gadgets", "Assets/Game/UI/Widgets/GadgetsScreen"},
    {"3D", "Assets/Game/UI/Widgets/3DScreen"},
};

/// The widgets panel: a tab for each screen, the selected screen below them, and a way back to the login stage.
class WidgetsView : public qz::QZViewBehaviour {
    QZ_TYPE(WidgetsView, qz::QZViewBehaviour, "Game.Hotfix.WidgetsView")

public:
    static void Describe(qz::TypeBuilder<WidgetsView>& type) {
        type.Mark(qz::EnableAttributeBinding());
        type.Field("tabs", &WidgetsView::tabs, qz::BindObject("Tabs"));
        type.Field("tab", &WidgetsView::tab, qz::BindObject("Tab"));
        type.Field("screenArea", &WidgetsView::screenArea, qz::BindObject("ScreenArea"));
        type.Method("OnBack", &WidgetsView::OnBack, qz::BindButtonEvent("Back", false));
    }

    /// The copy of the selected screen, named after its template; none while it loads or when it failed to.
    const qz::Ref<qz::engine::GameObject>& CurrentScreen() const { return screen; }
    /// Whether the selected screen shows, or has failed to load.
    bool IsScreenSettled() const { return settled; }

    /// The height that the screens are laid out for: what the stage leaves below its bar on a 16:9 screen without a
    /// notch. A shorter area shows the screen scaled down to fit.
    static constexpr float kScreenHeight = 1180;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// Scales the screen down to the area's height when the area is shorter than the screens' own, keeping its width.
    void Fit();
    /// Once the labels have been fitted to their tabs, shows them all at the size of the smallest, so that a long
    /// label does not stand out from the rest.
    void EvenLabels();
    void OnBack();
    void OnSelect(qz::TabMenu& menu, const qz::Ref<qz::MenuItem>& current, const qz::Ref<qz::MenuItem>& previous);
    void ShowScreen(int index);
    void Place(int index, const qz::Ref<qz::engine::GameObject>& screenTemplate);

    qz::Ref<qz::TabMenu> tabs;
    qz::Ref<qz::MenuItem> tab;
    qz::Ref<qz::engine::RectTransform> screenArea;
    qz::Ref<qz::engine::GameObject> screen;
    /// The screens' templates, once loaded.
    std::array<qz::Ref<qz::engine::GameObject>, std::size(kWidgetScreens)> templates;
    /// The screen asked for last; a template that arrives for another is not shown.
    int wanted = -1;
    bool settled = false;
    /// The area's size when the screen was last fitted to it.
    qz::engine::Vector2 fittedTo{0};
    bool labelsEven = false;
};

}  // namespace game
