#pragma once

#include "engine/ui/controls/Toggle.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// Pairs a group of toggles with a group of panels, panel i with toggle i: the panel of the toggle that is on is shown
/// and the others hidden or, with `usingTransparency`, faded out and made click-through while they stay active.
/// Its object's GameObjectList names the toggle container first and the panel container second.
class Tab : public QZBehaviour {
    QZ_TYPE(Tab, QZBehaviour, "QZFrame.Tab")

public:
    static void Describe(TypeBuilder<Tab>& type);

    bool usingTransparency = false;
    std::vector<Ref<engine::Toggle>> toggleList;
    std::vector<Ref<engine::GameObject>> panelList;
    Ref<engine::GameObject> toggleGroup;
    Ref<engine::GameObject> panelGroup;

    /// Raised with the panel of a toggle that was switched on.
    Event<const Ref<engine::GameObject>&>& TabClickCallBack() { return _tabClickCallBack; }

    void AddTab(const Ref<engine::Toggle>& toggle, const Ref<engine::GameObject>& panel);
    /// Takes every listener off the toggle's value change, not only this tab's.
    void RemoveTab(const Ref<engine::Toggle>& toggle);
    void RemoveTab(const Ref<engine::GameObject>& panel);
    void OnToggleValueChanged(bool check);
    void HideToggle(int index);

protected:
    void Awake() override;
    void Start() override;

private:
    Event<const Ref<engine::GameObject>&> _tabClickCallBack;

    void Listen(const Ref<engine::Toggle>& toggle);
    void RemoveAt(int index);
};

}  // namespace qz
