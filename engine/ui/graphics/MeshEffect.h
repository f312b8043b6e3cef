#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace qz::engine {

/// A component that changes the mesh of the graphic beside it. A disabled one is passed over.
class IMeshModifier {
    QZ_INTERFACE(IMeshModifier, "Engine.IMeshModifier")

    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

/// Base of mesh modifiers: has the graphic rebuilt when the effect comes, goes or is animated.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
    QZ_TYPE(BaseMeshEffect, UIBehaviour, "Engine.BaseMeshEffect", IMeshModifier)

public:
    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    void OnDidApplyAnimationProperties() override { SetGraphicDirty(); }

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }

    /// Marks the graphic's geometry for rebuilding, if there is a graphic.
    void SetGraphicDirty() const {
        if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
    }
};

}  // namespace qz::engine
