/*
 * Draws a texture over a whole render texture by sending a quad that spans clip space through
 * Gpu::Draw. The quad and the material for plain copies are made at first use and kept.
 */
#include "engine/render/pipeline/Blit.h"

#include "engine/render/gpu/Gpu.h"
#include "runtime/Immortal.h"

namespace qz::engine {

void Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass) {
    static Immortal<std::shared_ptr<Material>> copy(New<Material>(Shader::Find("Hidden/Copy")));
    if (&source == &destination) throw ArgumentException("A texture cannot be drawn into itself");
    // The pass number applies to the caller's material only; the plain copy uses pass 0 whatever
    // was given.
    Gpu::Draw({.target = &destination, .viewport = destination.Area()}, {.mesh = &FullScreenMesh(),
                                                                         .material = material ? material : copy->get(),
                                                                         .mainTexture = &source,
                                                                         .pass = material ? pass : 0});
}

const Mesh& FullScreenMesh() {
    static Immortal<std::shared_ptr<Mesh>> quad([] {
        auto mesh = New<Mesh>();
        // The first rectangle starts at -1 and is 2 wide and high, so it ends at 1.
        mesh->SetQuad({-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White());
        return mesh;
    }());
    return **quad;
}

}  // namespace qz::engine
