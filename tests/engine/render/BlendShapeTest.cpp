#include "engine/render/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::engine {
namespace {

using BlendShapes = test::EngineTest;

/// A renderer whose one shape lifts each of the four corners of a quad by 4 at full weight.
Ref<SkinnedMeshRenderer> MakeBody(const std::shared_ptr<Mesh>& mesh, float weight) {
    const auto body = test::MakeObject(R"({"SkinnedMeshRenderer": {"blendShapes": [{"name": "up",
        "deltaVertices": [[0, 4, 0], [0, 4, 0], [0, 4, 0], [0, 4, 0]]}]}})")
                          ->GetComponent<SkinnedMeshRenderer>();
    body->mesh = mesh;
    body->SetBlendShapeWeight(0, weight);
    return body;
}

std::shared_ptr<Mesh> MakeQuad(Rect area) {
    auto quad = New<Mesh>();
    quad->SetQuad(area, {0, 0, 1, 1}, {255, 255, 255, 255});
    return quad;
}

TEST_F(BlendShapes, EachRendererBlendsItsMeshAsItIsNow) {
    const auto quad = MakeQuad({-1, -1, 2, 2});
    const auto full = MakeBody(quad, 100);
    const auto half = MakeBody(quad, 50);
    // One mesh, two weights: each renderer has its own blend.
    EXPECT_FLOAT_EQ(full->GetBounds().Max().y, 5);
    EXPECT_FLOAT_EQ(half->GetBounds().Max().y, 3);
    EXPECT_FLOAT_EQ(quad->GetBounds().Max().y, 1) << "the mesh itself is left alone";

    // The mesh's contents change, replaced or edited in place: the blends follow.
    quad->SetQuad({-2, -2, 4, 4}, {0, 0, 1, 1}, {255, 255, 255, 255});
    EXPECT_FLOAT_EQ(full->GetBounds().Max().y, 6);
    EXPECT_FLOAT_EQ(half->GetBounds().Max().x, 2);
    for (Vertex& vertex : quad->EditVertices(0, 4)) vertex.position.x *= 3;
    EXPECT_FLOAT_EQ(full->GetBounds().Max().x, 6);
    EXPECT_FLOAT_EQ(half->GetBounds().Min().x, -6);

    // Another mesh in its place, made where the old one was freed or elsewhere: blended anew.
    for (int round = 0; round < 3; ++round) {
        full->mesh = MakeQuad({0, 0, 1.f + round, 1});
        EXPECT_FLOAT_EQ(full->GetBounds().Max().x, 1.f + round) << round;
        EXPECT_FLOAT_EQ(full->GetBounds().Max().y, 5) << round;
    }
}

}  // namespace
}  // namespace qz::engine
