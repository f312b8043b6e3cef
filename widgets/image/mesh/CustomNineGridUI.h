#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace qz {

/// A texture as a strip that stretches horizontally: both ends and a centre keep their size, and the two columns of
/// texture between them are stretched. At `InitWidth` the texture maps one to one.
class CustomNineGridUI : public engine::MaskableGraphic {
    QZ_TYPE(CustomNineGridUI, engine::MaskableGraphic, "QZFrame.CustomNineGridUI")

public:
    static void Describe(TypeBuilder<CustomNineGridUI>& type);

    /// Without one the mesh is empty.
    std::shared_ptr<engine::Texture> texture;
    float InitWidth = 100;
    /// Half the width of the centre, as a share of `InitWidth` and of the texture; 0 to 0.5.
    float SplitPos = 0.25f;

    std::shared_ptr<engine::Texture> MainTexture() const override {
        return texture ? texture : engine::Graphic::MainTexture();
    }

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

}  // namespace qz
