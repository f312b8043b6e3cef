/*
 * Builds the disc or ring as triangles around the pivot and keeps a copy of them for hit tests.
 * OnPopulateMesh empties the rims and triangles_, lays out the vertices, joins them and last
 * unrolls the indices into triangles_. IsRaycastLocationValid tests the point against that copy,
 * so hits follow the last mesh built and not fields changed since.
 */
#include "widgets/image/mesh/CircleImage.h"

#include <numbers>

#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Whether the point lies in the triangle, its edges included. One without area holds no point.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const auto side = [&](Vector2 from, Vector2 to, Vector2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    // Three corners on one point make every side zero, which the sign test below would take for a
    // hit.
    if (side(a, b, c) == 0) return false;
    const float ab = side(a, b, p);
    const float bc = side(b, c, p);
    const float ca = side(c, a, p);
    const bool hasNegative = ab < 0 || bc < 0 || ca < 0;
    const bool hasPositive = ab > 0 || bc > 0 || ca > 0;
    // Only mixed signs reject, so either winding works, and a zero, a point on the line of an
    // edge, goes with both signs.
    return !(hasNegative && hasPositive);
}

}  // namespace

void CircleImage::Describe(TypeBuilder<CircleImage>& type) {
    type.Field("fillPercent", &CircleImage::fillPercent);
    type.Field("fill", &CircleImage::fill);
    type.Field("thickness", &CircleImage::thickness);
    type.Field("segements", &CircleImage::segements);
}

void CircleImage::Update() {
    // std::clamp needs its bounds in order, so a negative width must not pull the upper one below
    // 0.
    thickness = std::clamp(thickness, 0.f, std::max(0.f, GetRect().width * 0.5f));
}

void CircleImage::OnPopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    innerVertices.clear();
    outterVertices.clear();
    triangles_.clear();
    // Fewer than one segment to a turn draws nothing, as would a turn of no segments.
    if (segements < 1) return;

    const engine::Rect rect = GetRect();
    // The fraction is dropped: 0.33 of 20 segments is 6.6 and gives 6 rim points.
    const int n = Truncate<int>(fillPercent * static_cast<float>(segements));
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segements);
    const float outer = rect.width * GetRectTransform()->Pivot().x;
    const float inner = outer - thickness;

    const engine::Sprite* shown = overrideSprite().get();
    const engine::Vector4 uv = shown ? shown->OuterUV() : engine::Vector4();
    // The pivot, origin of the vertices, shows the middle of the sprite; `scale` turns a distance
    // from it into one on the texture.
    const Vector2 center{(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
    const Vector2 scale{(uv.z - uv.x) / rect.width, (uv.w - uv.y) / rect.height};
    const engine::Color32 color = GetColor();
    const auto add = [&](Vector2 at) { mesh.AddVert(Vector3(at, 0), color, center + at * scale); };
    const auto onRim = [&](int k, float radius) {
        const float angle = static_cast<float>(k) * step;
        return Vector2(std::cos(angle), std::sin(angle)) * radius;
    };
    const bool isWhole = fillPercent == 1 && n > 0;

    if (fill) {
        add({});
        for (int k = 0; k < n; ++k) {
            const Vector2 at = onRim(k, outer);
            add(at);
            outterVertices.emplace_back(at, 0);
        }
        // Vertex 0 is the centre and 1 to n are the rim, so n points give n - 1 wedges. A whole
        // turn adds the one from n back to 1.
        for (int v = 1; v < n; ++v) mesh.AddTriangle(v, 0, v + 1);
        if (isWhole) mesh.AddTriangle(n, 0, 1);
    } else {
        for (int k = 0; k < n; ++k) {
            const Vector2 in = onRim(k, inner);
            const Vector2 out = onRim(k, outer);
            add(in);
            innerVertices.emplace_back(in, 0);
            add(out);
            outterVertices.emplace_back(out, 0);
        }
        // Even vertices are inner and odd ones outer, so v to v + 3 are the corners of one piece.
        // With n = 3 the loop takes v = 0 and 2, and a whole turn closes with 4, 5, 0 and 1.
        for (int v = 0; v + 2 < 2 * n; v += 2) {
            mesh.AddTriangle(v + 1, v, v + 3);
            mesh.AddTriangle(v, v + 2, v + 3);
        }
        if (isWhole) {
            mesh.AddTriangle(2 * n - 1, 2 * n - 2, 1);
            mesh.AddTriangle(2 * n - 2, 0, 1);
        }
    }
    const auto vertices = mesh.Vertices();
    for (const std::uint32_t index : mesh.Indices()) triangles_.emplace_back(vertices[index].position);
}

bool CircleImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<engine::Camera>& eventCamera) {
    if (!overrideSprite()) return true;
    const auto local =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetRectTransform(), screenPoint, eventCamera);
    if (!local) return false;
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        if (InTriangle(*local, triangles_[i], triangles_[i + 1], triangles_[i + 2])) return true;
    }
    return false;
}

}  // namespace qz
