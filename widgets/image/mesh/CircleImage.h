#pragma once

#include "widgets/image/mesh/BaseImage.h"

namespace qz {

/// A sprite cut to a disc or a ring, whole or as a part of a turn (a pie or an arc) that starts towards +x and turns
/// counter-clockwise. Only points inside what it draws hit it.
class CircleImage : public BaseImage {
    QZ_TYPE(CircleImage, BaseImage, "QZFrame.CircleImage")

public:
    static void Describe(TypeBuilder<CircleImage>& type);

    /// The drawn share of a full turn, 0 to 1.
    float fillPercent = 1;
    /// A disc, else a ring.
    bool fill = true;
    /// The ring's width, kept each frame between 0 and half the rectangle's width.
    float thickness = 5;
    /// Of a full turn, 3 to 100.
    int segements = 20;
    /// The rims of the last mesh, in the rectangle's space.
    std::vector<engine::Vector3> innerVertices;
    std::vector<engine::Vector3> outterVertices;

    /// No sprite lets every point through; before the first mesh none passes.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const Ref<engine::Camera>& eventCamera) override;

protected:
    void Update() override;
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    /// Three corners for each triangle of the last mesh.
    std::vector<engine::Vector2> triangles_;
};

}  // namespace qz
