/*
 * Cuts each quad of the unrolled mesh into one band fewer than there are colours and rebuilds the
 * mesh from the bands. ModifyMesh asks EdgesOf which two edges they run between, then walks from
 * the start edge to the end edge, with Between making the vertices of each cut. Six consecutive
 * list vertices are taken as one quad.
 */
#include "widgets/image/mesh/UIGradient.h"

#include <algorithm>

#include "engine/ui/text/Text.h"
#include "widgets/image/mesh/VertexColors.h"

namespace qz {
namespace {

using engine::Vertex;

/// Where a quad's two edges lie in its six vertices of the triangle list.
struct Edges {
    int start;
    int startPrime;
    int end;
    int endPrime;
    bool reversed;
};

/// Text quads run top left, top right, bottom right, bottom left; other quads bottom left, top left, top right,
/// bottom right. In every case colour 0 ends up at the left or the top.
Edges EdgesOf(bool isText, UIGradient::Type type) {
    const bool isHorizontal = type == UIGradient::Type::Horizontal;
    // Indices 2 and 3 are the same corner. Horizontal text starts at its right edge, 1 and 2, and
    // ends at the left, 0 and 4, which is why its palette is reversed.
    if (isText) return isHorizontal ? Edges{1, 2, 0, 4, true} : Edges{0, 1, 4, 3, false};
    return isHorizontal ? Edges{0, 1, 4, 3, false} : Edges{1, 2, 0, 4, false};
}

/// From `far` towards `start` by `ratio`, for what a vertex carries in space and on the texture.
Vertex Between(const Vertex& start, const Vertex& far, float ratio) {
    // A ratio of 1 stays at `start` and 0 reaches `far`. The colour is left to the caller.
    const auto mix = [ratio](auto from, auto to) { return to + (from - to) * ratio; };
    Vertex made;
    made.position = mix(start.position, far.position);
    made.normal = mix(start.normal, far.normal);
    made.tangent = mix(start.tangent, far.tangent);
    made.uv0 = mix(start.uv0, far.uv0);
    made.uv1 = mix(start.uv1, far.uv1);
    made.uv2 = {};
    made.uv3 = {};
    return made;
}

}  // namespace

void UIGradient::Describe(TypeBuilder<UIGradient>& type) {
    type.Field("colors", &UIGradient::colors);
    type.Field("GradientType", &UIGradient::GradientType);
    type.Field("gradient", &UIGradient::gradient);
    type.Field("MultiplyColor", &UIGradient::MultiplyColor);
}

void UIGradient::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<Vertex> quads;
    mesh.GetTriangleList(quads);
    mesh.Clear();
    const int count = CountOf(colors);
    if (count < 2) return;

    std::vector<engine::Color32> palette;
    for (const engine::Color& color : colors) palette.push_back(VertexColors::FromColor(color));
    const Edges edges = EdgesOf(static_cast<bool>(Cast<engine::Text>(GetGraphic())), GradientType);
    if (edges.reversed) std::ranges::reverse(palette);
    const auto paint = [&](Vertex vertex, engine::Color32 own, engine::Color32 color) {
        vertex.color = MultiplyColor ? VertexColors::Multiply(own, color) : color;
        return vertex;
    };

    std::vector<Vertex> bands;
    for (std::size_t quad = 0; quad + 6 <= quads.size(); quad += 6) {
        const auto corner = [&](int index) { return quads[quad + index]; };
        const Vertex far = corner(edges.end);
        const Vertex farPrime = corner(edges.endPrime);
        Vertex start = paint(corner(edges.start), corner(edges.start).color, palette[0]);
        Vertex startPrime = paint(corner(edges.startPrime), corner(edges.startPrime).color, palette[0]);
        for (int j = 0; j <= count - 2; ++j) {
            Vertex end;
            Vertex endPrime;
            if (j == count - 2) {
                // The last band ends on the quad's own vertices, which keep the `uv2` and `uv3`
                // that Between zeroes.
                end = paint(far, far.color, palette[count - 1]);
                endPrime = paint(farPrime, farPrime.color, palette[count - 1]);
            } else {
                // `start` has moved up to the last cut, so this is the number of bands after this
                // one over the number still to make. Four colours over a length of 90 give 2/3,
                // then 1/2, and so cuts at 30 and 60.
                const float ratio = static_cast<float>(count - j - 2) / static_cast<float>(count - j - 1);
                const auto inside = [&](const Vertex& from, const Vertex& to) {
                    const engine::Color32 own = VertexColors::Lerp(from.color, to.color, engine::Clamp01(ratio));
                    return paint(Between(from, to, ratio), own, palette[j + 1]);
                };
                end = inside(start, far);
                endPrime = inside(startPrime, farPrime);
            }
            // Both triangles share the diagonal from `start` to `endPrime`. The end edge then
            // becomes the next start, so neighbouring bands meet in the same colour.
            bands.insert(bands.end(), {start, startPrime, endPrime, endPrime, end, start});
            start = end;
            startPrime = endPrime;
        }
    }
    mesh.SetTriangleList(bands);
}

}  // namespace qz
