/*
 * Lays out six vertex columns, each a bottom and a top vertex, and joins neighbours into five
 * quads. The setter of `texture` marks everything dirty, because both the mesh and MainTexture
 * depend on it.
 */
#include "widgets/image/mesh/CustomNineGridUI.h"

namespace qz {

void CustomNineGridUI::Describe(TypeBuilder<CustomNineGridUI>& type) {
    type.Field("texture", &CustomNineGridUI::texture,
               [](CustomNineGridUI& self, std::shared_ptr<engine::Texture> value) {
                   self.texture = std::move(value);
                   self.SetAllDirty();
               });
    type.Field("InitWidth", &CustomNineGridUI::InitWidth);
    type.Field("SplitPos", &CustomNineGridUI::SplitPos);
}

void CustomNineGridUI::OnPopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    if (!texture) return;
    const engine::Rect rect = GetRect();
    const float stretch = std::max(0.f, (rect.width - InitWidth) / 2);
    const float half = SplitPos * InitWidth;
    // Neighbours with the same u repeat one line of the texture between them, which is the
    // stretch. For a width of 300 around a central pivot, InitWidth 100 and SplitPos 0.25, x is
    // -150, -125, -25, 25, 125, 150 and u is 0, 0.25, 0.25, 0.75, 0.75, 1.
    const std::pair<float, float> columns[] = {{rect.x, 0},
                                               {-half - stretch, 0.5f - SplitPos},
                                               {-half, 0.5f - SplitPos},
                                               {half, 0.5f + SplitPos},
                                               {half + stretch, 0.5f + SplitPos},
                                               {rect.x + rect.width, 1}};
    const engine::Color32 color = GetColor();
    for (const auto& [x, u] : columns) {
        mesh.AddVert({x, rect.y, 0}, color, {u, 0});
        mesh.AddVert({x, rect.y + rect.height, 0}, color, {u, 1});
    }
    for (int i = 0; i < 5; ++i) {
        mesh.AddTriangle(2 * i, 2 * i + 1, 2 * i + 3);
        mesh.AddTriangle(2 * i, 2 * i + 3, 2 * i + 2);
    }
}

}  // namespace qz
