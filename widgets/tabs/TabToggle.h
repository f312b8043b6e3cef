#pragma once

#include "frame/core/component/QZUIBehaviour.h"

namespace qz {

/// A tab button with a name label for its off look ("TextOff-Name"), one for its on look ("TextOn-Name") and a red
/// attention dot ("RedPoint").
class TabToggle : public QZUIBehaviour {
    QZ_TYPE(TabToggle, QZUIBehaviour, "QZFrame.TabToggle")

public:
    static void Describe(TypeBuilder<TabToggle>& type);

    Ref<engine::GameObject> nameTextOffGo;
    Ref<engine::GameObject> nameTextOnGo;
    Ref<engine::GameObject> redPointGo;

    /// Sets both labels' text; the scene object's own name stays. Described as "SetName".
    void SetName_(const std::string& name);
    /// That of the on-look label; empty without one.
    std::string GetName() const;
    void SetRedPointVisible(bool isVisible);
};

}  // namespace qz
