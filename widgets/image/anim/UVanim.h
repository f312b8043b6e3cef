#pragma once

#include "engine/render/renderers/Renderer.h"

namespace qz {

/// A sprite-sheet animation on a quad: it shows in turn meshes that differ only in their texture coordinates, one
/// for each tile, left to right and rows from the top. Objects whose mesh, material and grid agree share the meshes.
/// Without `loop` it ends on a mesh that draws nothing.
class UVanim : public engine::Behaviour {
    QZ_TYPE(UVanim, engine::Behaviour, "QZFrame.UVanim")

public:
    static void Describe(TypeBuilder<UVanim>& type);

    /// The tiles and the mesh that ends the animation, shared by their users.
    struct MeshSet {
        int columns = 0;
        int rows = 0;
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
    };

    /// The shared sets by `meshType` and grid; a set goes with its last user.
    static std::unordered_map<std::string, std::weak_ptr<MeshSet>>& table();

    int uvAnimationTileX = 4;
    int uvAnimationTileY = 4;
    float framesPerSecond = 10;
    /// Seconds of game time.
    float delayTime = 0;
    /// A stated total duration, used only above 0.
    float realTime = -1;
    float startTime = 0;
    bool loop = true;
    bool isPlay = true;
    std::vector<engine::Vector2> uvs;
    /// Of one tile: 1 / columns, 1 / rows.
    engine::Vector2 size;
    /// Tiles 0 to count - 1, then the end mesh.
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    /// Holds the mesh that is shown.
    Ref<engine::MeshRenderer> meshFilter;
    /// The mesh's name followed by its material's.
    std::string meshType;
    /// Which of the first four texture coordinates is the lower left, upper right, lower right and upper left corner.
    int i1 = 1;
    int i2 = 2;
    int i3 = 0;
    int i4 = 3;

    /// `realTime` when above 0, else the delay and a frame more than there are tiles.
    float TimeLen() const;
    void InitMeshs();
    /// Changes `uvs` in place to show the tile, and returns it.
    std::vector<engine::Vector2>& UpdateUV(int index);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Count() const { return uvAnimationTileX * uvAnimationTileY; }
    void Show(int index);
    /// Builds the set, or nothing when the mesh is no quad.
    bool Build(const engine::Mesh& mesh);

    std::shared_ptr<engine::Mesh> original_;
    std::shared_ptr<MeshSet> set_;
    std::string tableKey_;
};

}  // namespace qz
