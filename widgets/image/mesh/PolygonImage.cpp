/*
 * Swaps the image's quad for the sprite's polygon. Both effects first check for a simple image
 * with a sprite and for the vertices they need, then leave the work to Replace, which reads two
 * corners and fills the mesh anew. The colour comes from the image, so vertex colours set by an
 * effect that ran before are lost.
 */
#include "widgets/image/mesh/PolygonImage.h"

#include "engine/platform/Console.h"

namespace qz {
namespace {

using engine::Vector2;

/// Replaces the mesh by the sprite's polygon, spread over the box from vertex 0 (lower left) to vertex 2 (upper
/// right).
void Replace(engine::VertexHelper& mesh, const engine::Image& image, const engine::Sprite& sprite) {
    // The corners have to be copied before Clear removes the quad.
    const Vector2 low = mesh.VertexAt(0).position;
    const Vector2 high = mesh.VertexAt(2).position;
    const std::vector<Vector2> points = sprite.Vertices();
    const std::vector<Vector2> uvs = sprite.UV();
    const std::vector<std::uint32_t> triangles = sprite.Triangles();
    const engine::Bounds bounds = sprite.GetBounds();
    const Vector2 center = bounds.center;
    // Keeps a sprite that is flat in one direction from dividing by zero.
    const Vector2 size = glm::max(Vector2(bounds.size), Vector2(1e-6f));
    const engine::Color32 color = image.GetColor();
    mesh.Clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The point's place in the bounds becomes a share of the box: with bounds of size (2, 4)
        // around the origin, (1, -1) gives (1, 0.25), which in a box from -50 to 50 both ways is
        // (50, -25).
        const Vector2 t = glm::clamp((points[i] - center) / size + 0.5f, Vector2(0), Vector2(1));
        mesh.AddVert(
            {.position = {low + (high - low) * t, 0}, .normal = {}, .tangent = {}, .color = color, .uv0 = uvs[i]});
    }
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        mesh.AddTriangle(static_cast<int>(triangles[i]), static_cast<int>(triangles[i + 1]),
                         static_cast<int>(triangles[i + 2]));
    }
}

}  // namespace

void PolygonImage::ModifyMesh(engine::VertexHelper& mesh) {
    const Ref<engine::Image> image = GetComponent<engine::Image>();
    if (!IsActiveAndEnabled() || !image) return;
    if (image->GetImageType() != engine::ImageType::Simple) {
        engine::Console::Error(" PolygonImage  != Image.Type.Simple");
        return;
    }
    const auto& sprite = image->OverrideSprite();
    if (!sprite) return;
    // Exactly four are needed, so an effect that has already changed the vertex count makes this
    // one give up.
    if (mesh.VertexCount() != 4) {
        engine::Console::Error(" PolygonImage  vh.currentVertCount != 4");
        return;
    }
    Replace(mesh, *image, *sprite);
}

void UIPolygonImage::ModifyMesh(engine::VertexHelper& mesh) {
    const Ref<engine::Image> image = GetComponent<engine::Image>();
    if (!IsActiveAndEnabled() || !image || image->GetImageType() != engine::ImageType::Simple) return;
    const auto& sprite = image->OverrideSprite();
    // Vertices 0 and 2 are read, so a smaller mesh has nothing to place the polygon in.
    if (!sprite || sprite->Triangles().size() == 6 || mesh.VertexCount() < 3) return;
    Replace(mesh, *image, *sprite);
}

}  // namespace qz
