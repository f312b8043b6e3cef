#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace qz {

/// A graphic that catches the pointer and has an empty mesh.
class QZTouchArea : public engine::Graphic {
    QZ_TYPE(QZTouchArea, engine::Graphic, "QZFrame.QZTouchArea")

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

/// The same, and never rebuilt.
class NonDrawingGraphic : public engine::Graphic {
    QZ_TYPE(NonDrawingGraphic, engine::Graphic, "QZFrame.NonDrawingGraphic")

public:
    void SetMaterialDirty() override {}
    void SetVerticesDirty() override {}

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

/// The same as a maskable graphic.
class InvisibleImage : public engine::MaskableGraphic {
    QZ_TYPE(InvisibleImage, engine::MaskableGraphic, "QZFrame.InvisibleImage")

public:
    void SetMaterialDirty() override {}
    void SetVerticesDirty() override {}
    void Rebuild() override {}

protected:
    void UpdateGeometry() override {}
    void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }
};

/// Widens the area in which its object is hit, with an invisible first child that it adds soon after it starts.
class ClickArea : public engine::Script {
    QZ_TYPE(ClickArea, engine::Script, "QZFrame.ClickArea")

public:
    static void Describe(TypeBuilder<ClickArea>& type);

    /// Added at the left and the right, and at the top and the bottom.
    int EdgeWith = 20;
    int EdgeHeight = 10;

    void CreateNonDrawingGraphic();

protected:
    void Start() override;
};

}  // namespace qz
