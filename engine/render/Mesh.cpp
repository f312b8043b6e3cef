/*
 * Keeps a mesh's vertices and indices in main memory and brings the GPU's copies up to date when
 * the mesh is bound. Set and the channel setters mark everything as replaced, while EditVertices
 * records only a range; Bind takes both marks, clears them and uploads the whole arrays or just
 * that range. Changes also raise the revision. Only Bind calls OpenGL, so it needs a current
 * context.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>
#include <algorithm>

#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

void RequireVertices(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    if (indices.empty()) return;
    // Checking the highest index covers them all: with 4 vertices, 3 passes and 4 throws. The
    // maximum of an empty range is undefined, hence the return above.
    const std::uint32_t highest = std::ranges::max(indices);
    if (highest >= vertexCount)
        throw ArgumentException(Format("Index {0} is outside the {1} vertices", highest, vertexCount));
}

template <class T>
void Assign(std::vector<T>& items, std::span<const T> from) {
    // The source may be the front of the array itself.
    if (from.data() == items.data()) return items.resize(from.size());
    // A vector must not be assigned from its own elements. SetIndices passes vertices_ back in,
    // which is the case that the early return handles.
    items.assign(from.begin(), from.end());
}

void DescribeVertexLayout() {
    struct Channel {
        int components;
        GLenum type;
        std::size_t offset;
    };
    // The position in this list is the attribute location that shaders read: position is 0, color
    // 3 and uv0 4. Reordering the entries would feed shaders the wrong data.
    static constexpr Channel kChannels[] = {
        {3, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, normal)},
        {4, GL_FLOAT, offsetof(Vertex, tangent)},  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {2, GL_FLOAT, offsetof(Vertex, uv0)},      {2, GL_FLOAT, offsetof(Vertex, uv1)},
        {2, GL_FLOAT, offsetof(Vertex, uv2)},      {2, GL_FLOAT, offsetof(Vertex, uv3)}};
    for (GLuint location = 0; const auto& [components, type, offset] : kChannels) {
        glEnableVertexAttribArray(location);
        // The colour bytes are the one channel that is normalised, so 255 reaches the shader as
        // 1.0. The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER, which
        // therefore has to be bound before this call.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }
}

}  // namespace

template <class T>
void Mesh::DescribeChannel(TypeBuilder<Mesh>& type, std::string_view name, auto Vertex::* channel) {
    const auto get = [channel](const Mesh& mesh) {
        std::vector<T> values;
        for (const Vertex& vertex : mesh.vertices_) values.push_back(vertex.*channel);
        return values;
    };
    const auto set = [channel](Mesh& mesh, const std::vector<T>& values) {
        // The first list to arrive sets the vertex count, and the channels not given keep Vertex's
        // defaults. Later lists must match it: 3 normals after 4 positions throw.
        if (mesh.vertices_.empty()) mesh.vertices_.resize(values.size());
        if (values.size() != mesh.vertices_.size()) throw ArgumentException("The mesh's lists differ in length");
        for (std::size_t i = 0; i < values.size(); ++i) mesh.vertices_[i].*channel = values[i];
        mesh.replaced_ = true;
        ++mesh.revision_;
    };
    type.Field(name, get, set);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Mark(ImportedFrom{".mesh.json"});
    DescribeChannel<Vector3>(type, "vertices", &Vertex::position);
    DescribeChannel<Vector3>(type, "normals", &Vertex::normal);
    DescribeChannel<Color>(type, "colors", &Vertex::color);
    DescribeChannel<Vector2>(type, "uv", &Vertex::uv0);
    type.Field("triangles", &Mesh::indices_, &Mesh::SetIndices);
}

void Mesh::Set(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Comes before either array is touched, so a bad index leaves the mesh unchanged.
    RequireVertices(indices, vertices.size());
    Assign(vertices_, vertices);
    Assign(indices_, indices);
    replaced_ = true;
    ++revision_;
}

void Mesh::SetQuad(Rect area, Vector4 uv, Color32 color) {
    // The corners run bottom left, top left, top right, bottom right. Both triangles, 0-1-2 and
    // 2-3-0, therefore turn clockwise and share the diagonal from 0 to 2.
    static constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 3, 0};
    const Vector2 max = area.Max();
    const Vertex corners[] = {{.position = {area.x, area.y, 0}, .color = color, .uv0 = {uv.x, uv.y}},
                              {.position = {area.x, max.y, 0}, .color = color, .uv0 = {uv.x, uv.w}},
                              {.position = {max.x, max.y, 0}, .color = color, .uv0 = {uv.z, uv.w}},
                              {.position = {max.x, area.y, 0}, .color = color, .uv0 = {uv.z, uv.y}}};
    Set(corners, kIndices);
}

void Mesh::SetIndices(std::span<const std::uint32_t> indices) {
    // Checks the indices against the vertices already held, so those must come first: with no
    // vertices, any index throws.
    Set(vertices_, indices);
}

std::span<Vertex> Mesh::EditVertices(int first, int count) {
    // Subtracting avoids the overflow that first + count could cause. With 4 vertices, 2 from 3
    // throws because 2 > 1, while 0 from 4 passes.
    if (first < 0 || count < 0 || count > CountOf(vertices_) - first) {
        throw ArgumentOutOfRangeException(Format("{0} vertices from {1} are outside the mesh", count, first));
    }
    // The range is marked before the caller writes to it. Finish writing before the next Bind,
    // which clears the mark; later writes through the same span would not be uploaded.
    edited_.Add(first, count);
    ++revision_;
    return std::span(vertices_).subspan(first, count);
}

Bounds Mesh::GetBounds() const {
    if (vertices_.empty()) return {};
    // Starts from a real vertex, not from zero, so vertices at x 5 and 8 give 5 to 8 and not 0 to
    // 8. Vertices that no triangle uses count too.
    Vector3 min = vertices_.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices_) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

std::int64_t Mesh::MemorySize() const {
    // Once the mesh has been bound, the same data also lies in GPU buffers, so it counts twice.
    return (Vertices().size_bytes() + Indices().size_bytes()) * (layout_.Exists() ? 2 : 1);
}

void Mesh::Bind() const {
    const bool isNew = !layout_.Exists();
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Name());
    // The vertex array remembers the index buffer and the attribute layout, so these are set once.
    // It does not remember the GL_ARRAY_BUFFER binding, which the uploads below need each time.
    if (isNew) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Name());
        DescribeVertexLayout();
    }
    // Taken even when everything is uploaded. A range left over from a larger mesh, say vertices
    // 90 to 99 before a Set of 4, would otherwise reach past the end at the next Bind.
    const DirtyRange edited = std::exchange(edited_, {});
    if (std::exchange(replaced_, false)) {
        glBufferData(GL_ARRAY_BUFFER, Vertices().size_bytes(), vertices_.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, Indices().size_bytes(), indices_.data(), GL_DYNAMIC_DRAW);
    } else if (edited.Count() > 0) {
        // Needs a buffer that already has its storage; replaced_ starts as true, so the first Bind
        // takes the branch above.
        glBufferSubData(GL_ARRAY_BUFFER, edited.begin * sizeof(Vertex), edited.Count() * sizeof(Vertex),
                        &vertices_[edited.begin]);
    }
}

}  // namespace qz::engine
