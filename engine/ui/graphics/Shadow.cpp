/*
 * Flattens a graphic's mesh into a triangle list and writes it back with displaced, recoloured
 * copies in front of the original triangles. Shadow passes one offset and Outline four to the same
 * helper, so the vertex count grows to two or five times that of the flattened list.
 */
#include "engine/ui/graphics/Shadow.h"

namespace qz::engine {

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Field("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor);
    type.Field("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance);
    type.Field("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Shadow::SetEffectColor(Color color) {
    if (Assign(effectColor_, color)) SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (Assign(effectDistance_, distance)) SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
    if (Assign(useGraphicAlpha_, use)) SetGraphicDirty();
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
    AddCopies(mesh, std::array{effectDistance_});
}

void Shadow::AddCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const {
    std::vector<Vertex> original;
    mesh.GetTriangleList(original);
    std::vector<Vertex> all;
    all.reserve(original.size() * (offsets.size() + 1));
    for (const Vector2& offset : offsets) {
        for (Vertex copy : original) {
            // Must be read before the colour is overwritten below. An effect alpha of 128 over a
            // vertex alpha of 128 gives 128 * 128 / 255 = 64.
            const int alpha = useGraphicAlpha_ ? copy.color.a : 255;
            copy.position += Vector3(offset, 0);
            copy.color = effectColor_;
            copy.color.a = static_cast<std::uint8_t>(copy.color.a * alpha / 255);
            all.push_back(copy);
        }
    }
    // The original goes last because later triangles are drawn over earlier ones.
    all.insert(all.end(), original.begin(), original.end());
    mesh.SetTriangleList(all);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    const Vector2 d = EffectDistance();
    AddCopies(mesh, std::array{d, Vector2(d.x, -d.y), Vector2(-d.x, d.y), -d});
}

}  // namespace qz::engine
