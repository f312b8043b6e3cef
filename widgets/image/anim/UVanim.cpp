/*
 * Plays a sprite sheet by swapping the renderer's mesh among prebuilt copies. Start keeps the
 * original mesh, then takes a matching set from a static table or builds and registers a new one.
 * The table holds weak pointers, so the components that use a set keep it alive between them.
 * Update turns the elapsed game time into a frame number, and Show puts that frame's mesh on the
 * renderer.
 */
#include "widgets/image/anim/UVanim.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

/// A coordinate that lies far outside the sheet.
constexpr float kOutside = 2147483648.f;

}  // namespace

void UVanim::Describe(TypeBuilder<UVanim>& type) {
    type.Field("uvAnimationTileX", &UVanim::uvAnimationTileX);
    type.Field("uvAnimationTileY", &UVanim::uvAnimationTileY);
    type.Field("framesPerSecond", &UVanim::framesPerSecond);
    type.Field("delayTime", &UVanim::delayTime);
    type.Field("realTime", &UVanim::realTime);
    type.Field("loop", &UVanim::loop);
    type.Field("isPlay", &UVanim::isPlay);
}

std::unordered_map<std::string, std::weak_ptr<UVanim::MeshSet>>& UVanim::table() {
    static Immortal<std::unordered_map<std::string, std::weak_ptr<MeshSet>>> sets;
    return *sets;
}

float UVanim::TimeLen() const {
    if (realTime > 0) return realTime;
    // A 4 x 4 sheet at 10 frames per second without delay gives 17 / 10 = 1.7 seconds.
    return delayTime + static_cast<float>(Count() + 1) / framesPerSecond;
}

void UVanim::Start() {
    meshFilter = GetComponent<engine::MeshRenderer>();
    if (!meshFilter) return;
    InitMeshs();
    Show(0);
}

void UVanim::OnEnable() {
    isPlay = true;
    // Each enabling plays from the first tile again, after the full delay.
    startTime = static_cast<float>(engine::Time::Scaled()) + delayTime;
}

void UVanim::InitMeshs() {
    // Show replaces the renderer's mesh, so the original is kept the first time; a later call
    // would otherwise take a tile for the source.
    if (!original_ && meshFilter) original_ = meshFilter->mesh;
    if (!original_) return;
    const auto material = meshFilter->SharedMaterial();
    meshType = original_->Name() + (material ? material->Name() : "");
    // A set made for another grid has other tiles, and another number of them.
    tableKey_ = Format("{0}\n{1}x{2}", meshType, uvAnimationTileX, uvAnimationTileY);
    if (const auto found = table().find(tableKey_); found != table().end()) {
        // An entry may outlive its set; the lock then fails and a new set is built and replaces
        // it.
        if (const auto shared = found->second.lock()) {
            set_ = shared;
            meshes = set_->meshes;
            return;
        }
    }
    // Without a set, meshes stays empty on a first call, so Show and Update do nothing and the
    // quad keeps its own mesh.
    if (!Build(*original_)) return;
    table()[tableKey_] = set_;
}

bool UVanim::Build(const engine::Mesh& mesh) {
    const auto vertices = mesh.Vertices();
    uvs.clear();
    for (const engine::Vertex& vertex : vertices) uvs.push_back(vertex.uv0);
    if (uvs.size() != 4 && uvs.size() != 8) {
        engine::Console::Error("animTX不能挂载在非quad上！    " + GetGameObject()->Name());
        // Four corners are needed to rank; a mesh with fewer gets no tiles.
        if (uvs.size() < 4) return false;
    }
    // With no columns or no rows there is no tile to cut, and the next line would divide by zero.
    if (Count() <= 0) return false;
    size = {1.f / static_cast<float>(uvAnimationTileX), 1.f / static_cast<float>(uvAnimationTileY)};

    std::array<int, 4> ranked{0, 1, 2, 3};
    // Weighing x twice ranks the corners of a 0 to 1 quad without ties: lower left 0, upper left
    // 1, lower right 2, upper right 3. The index settles equal sums, so the order is the same at
    // every run.
    std::ranges::sort(ranked, {}, [&](int i) { return std::pair(2 * uvs[i].x + uvs[i].y, i); });
    i1 = ranked[0];
    i2 = ranked[3];
    i3 = ranked[2];
    i4 = ranked[1];

    set_ = std::make_shared<MeshSet>(MeshSet{uvAnimationTileX, uvAnimationTileY, {}});
    const std::vector<engine::Vertex> source(vertices.begin(), vertices.end());
    const auto copyWith = [&](const std::vector<engine::Vector2>& coordinates, bool drawn) {
        std::vector<engine::Vertex> copy = source;
        for (std::size_t i = 0; i < copy.size(); ++i) copy[i].uv0 = coordinates[i];
        auto made = New<engine::Mesh>();
        made->SetName(mesh.Name());
        made->Set(copy, drawn ? mesh.Indices() : std::span<const std::uint32_t>());
        return made;
    };
    // UpdateUV overwrites the same vector each time; copyWith has copied the coordinates into the
    // new mesh before the next tile changes them.
    for (int index = 0; index < Count(); ++index) set_->meshes.push_back(copyWith(UpdateUV(index), true));
    // The end frame lies far off the sheet, and has no triangles, so that it draws nothing whatever the wrapping.
    std::vector<engine::Vector2> outside = uvs;
    for (int i = 0; i < 4; ++i) outside[i] = engine::Vector2(kOutside);
    set_->meshes.push_back(copyWith(outside, false));
    meshes = set_->meshes;
    return true;
}

std::vector<engine::Vector2>& UVanim::UpdateUV(int index) {
    if (uvs.size() < 4 || uvAnimationTileX <= 0) return uvs;
    const float u = size.x * static_cast<float>(index % uvAnimationTileX);
    // Tiles count from the top while v grows upwards. In a 4 x 4 sheet, tile 5 is column 1, row 1:
    // u = 0.25 and v = 1 - 0.25 - 0.25 = 0.5, its lower edge.
    const float v = 1 - size.y - size.y * static_cast<float>(index / uvAnimationTileX);
    const engine::Vector2 corners[] = {{u, v}, {u + size.x, v + size.y}, {u + size.x, v}, {u, v + size.y}};
    const int order[] = {i1, i2, i3, i4};
    for (int k = 0; k < 4; ++k) {
        uvs[order[k]] = corners[k];
        // With eight vertices the second four repeat the corner order of the first.
        if (uvs.size() == 8) uvs[order[k] + 4] = corners[k];
    }
    return uvs;
}

void UVanim::Show(int index) {
    if (meshFilter && index >= 0 && index < CountOf(meshes)) meshFilter->mesh = meshes[index];
}

void UVanim::Update() {
    if (!meshFilter || meshes.empty() || !isPlay) return;
    const double now = engine::Time::Scaled();
    if (now < startTime) return;
    // Rounds to the nearest frame, so at 10 frames per second tile 1 appears after about 0.05
    // seconds, not 0.1.
    const int frame = RoundToInt((now - startTime) * framesPerSecond);
    // A slow frame may step past the last tile; the animation ends all the same.
    if (!loop && frame >= Count() - 1) {
        Show(Count());
        isPlay = false;
        return;
    }
    // When looping over 16 tiles, frame 17 shows tile 1; the end mesh at index 16 is not reached
    // here.
    Show(frame % Count());
}

void UVanim::OnDestroy() {
    meshes.clear();
    // This user's hold has to go before the test below, or the set could not be seen as expired.
    // While another component holds it, the entry stays.
    set_.reset();
    if (!tableKey_.empty()) {
        const auto found = table().find(tableKey_);
        if (found != table().end() && found->second.expired()) table().erase(found);
    }
}

}  // namespace qz
