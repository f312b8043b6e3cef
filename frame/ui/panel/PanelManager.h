#pragma once

#include "frame/ui/panel/PanelDescriptor.h"
#include "frame/ui/panel/UIPanel.h"

namespace qz {

/// Makes the panels of a stage under its UI list, and keeps its one screen panel. A panel is returned at once and
/// loads later. Without a descriptor its template counts as missing, unless its class overrides LoadPanel.
class PanelManager {
public:
    using Descriptor = std::optional<PanelDescriptor>;

    void Initialize(Ref<engine::Transform> rootTransform) { uiRoot_ = std::move(rootTransform); }
    const Ref<engine::Transform>& UIRoot() const { return uiRoot_; }

    /// An empty object for a panel, stretched over `parent` if there is one.
    static Ref<engine::GameObject> CreateContainer(std::string name, const Ref<engine::Transform>& parent);

    /// Loads into `panelGo`, or else into a new container under the root.
    template <std::derived_from<UIPanel> T = UIPanel>
    Ref<T> AddPanel(const Descriptor& panelDesc = {}, const Ref<engine::GameObject>& panelGo = nullptr) {
        return Cast<T>(AddPanel(TypeOf<T>(), panelDesc, panelGo));
    }

    /// Loads with the object's T, which is added when missing. None when the object cannot take one.
    template <std::derived_from<UIPanel> T = UIPanel>
    static Ref<T> ShowPanel(const Descriptor& panelDesc, const Ref<engine::GameObject>& panelGo,
                            UIPanel::LoadedListener loadedNotify = nullptr, Action loadedErrorNotify = nullptr) {
        return Cast<T>(
            ShowPanel(TypeOf<T>(), panelDesc, panelGo, std::move(loadedNotify), std::move(loadedErrorNotify)));
    }
    static Ref<UIPanel> ShowPanel(const Type& uiPanelType, const Descriptor& panelDesc,
                                  const Ref<engine::GameObject>& panelGo,
                                  UIPanel::LoadedListener loadedNotify = nullptr, Action loadedErrorNotify = nullptr);

    /// Replaces the screen panel. It is drawn below the other panels.
    template <std::derived_from<UIPanel> T = UIPanel>
    Ref<T> ShowScreenPanel(const Descriptor& panelDesc) {
        return Cast<T>(ShowScreenPanelByType(panelDesc, TypeOf<T>()));
    }
    /// None, with nothing changed, for a type that is no panel.
    Ref<UIPanel> ShowScreenPanelByType(const Descriptor& panelDesc, const Type& uiPanelType);

    /// Destroys every child of the root.
    void ClearAllPanel();

private:
    Ref<UIPanel> AddPanel(const Type& uiPanelType, const Descriptor& panelDesc, Ref<engine::GameObject> panelGo);

    Ref<UIPanel> _ScreenPanel;
    Ref<engine::Transform> uiRoot_;
};

}  // namespace qz
