#pragma once

#include "engine/scene/Script.h"

namespace qz {

class GraphicLevelBehaviour;

/// Decides from the device's graphic level which decorative objects may be active. The loaded game code derives it
/// and stores its one instance in `Instance`.
class GraphicSettingPerformerBase : public Object {
    QZ_TYPE(GraphicSettingPerformerBase, Object, "QZFrame.GraphicSettingPerformerBase")

public:
    static inline std::shared_ptr<GraphicSettingPerformerBase> Instance;

    virtual bool QueryActivityByGraphicLevel(GraphicLevelBehaviour& behaviour) = 0;
};

/// A decorative object shown only at a high enough graphic level. It deactivates its object when created, in every
/// case; making it active again is up to the performer, which is asked once then.
class GraphicLevelBehaviour : public engine::Script {
    QZ_TYPE(GraphicLevelBehaviour, engine::Script, "QZFrame.GraphicLevelBehaviour")

public:
    static void Describe(TypeBuilder<GraphicLevelBehaviour>& type);

    /// The lowest graphic level at which the object may be shown.
    int glLevel = 3;

    bool BVisible() const { return _bVisible; }
    void SetBVisible(bool value) {
        if (value != _bVisible) _bVisible = value;
    }

protected:
    void Awake() override;

private:
    bool _bVisible = true;
};

}  // namespace qz
