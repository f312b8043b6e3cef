/*
 * Draws text as a mesh of its own: Geometry has the generator lay the text out, and BuildMesh
 * scales the quads and joins them into triangles. The mesh is kept until the text, the settings or
 * the character size change.
 */
#include "engine/ui/text/TextMesh.h"

#include "runtime/Immortal.h"

namespace qz::engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
    type.Field("text", &TextMesh::text);
    type.Field("font", &TextMesh::font);
    type.Field("fontSize", &TextMesh::fontSize);
    type.Field("characterSize", &TextMesh::characterSize);
    type.Field("color", &TextMesh::color);
    type.Field("anchor", &TextMesh::anchor);
}

TextMesh::TextMesh() {
    // Every text mesh starts with this same material, so a change to it shows in all that still
    // use it.
    static Immortal<std::shared_ptr<Material>> standard(New<Material>(Shader::Find("Sprites/Default")));
    sharedMaterials = {*standard};
}

DrawCall TextMesh::Geometry() {
    if (text.empty()) return {};
    TextGenerationSettings settings;
    settings.font = font;
    settings.color = color;
    settings.fontSize = fontSize;
    settings.textAnchor = anchor;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // An empty built_ equals nothing, so the first call with text builds the mesh.
    if (built_ != std::tie(text, settings, characterSize)) {
        built_.emplace(text, settings, characterSize);
        generator_.Populate(text, settings);
        BuildMesh();
    }
    return {.mesh = mesh_.get(), .mainTexture = generator_.GetTexture().get()};
}

void TextMesh::BuildMesh() {
    std::vector<Vertex> vertices(generator_.Verts().begin(), generator_.Verts().end());
    // At a character size of 1, 20 pixels become 2 units.
    for (Vertex& vertex : vertices) vertex.position *= characterSize / 10;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < vertices.size(); first += 4) {
        // The second quad gives the triangles 4, 5, 6 and 6, 7, 4.
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }
    mesh_->Set(vertices, indices);
}

}  // namespace qz::engine
