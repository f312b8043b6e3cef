/*
 * Stores geometry, material and colour for the canvas batch and counts their changes in two
 * versions. A higher shape version makes the batch lay out its mesh again, a higher paint version
 * only rewrites vertices. Changes to the graphic, the parent or the enabled state invalidate the
 * canvas instead.
 */
#include "engine/ui/canvas/CanvasRenderer.h"

#include <algorithm>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz::engine {

void CanvasRenderer::Describe(TypeBuilder<CanvasRenderer>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
}

void CanvasRenderer::SetColor(Color color) {
    if (Assign(color_, color)) ++paintVersion_;
}

void CanvasRenderer::SetMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (vertices.size() != vertices_.size() || !std::ranges::equal(indices, indices_)) {
        // Checked before anything is stored, so a throw leaves the old mesh whole. With 4 vertices
        // the highest index allowed is 3. Unchanged indices over an unchanged count have passed
        // already.
        if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
            throw ArgumentException("A triangle of '" + Name() + "' names a vertex that its mesh lacks");
        indices_.assign(indices.begin(), indices.end());
        ++shapeVersion_;
    }
    vertices_.assign(vertices.begin(), vertices.end());
    ++paintVersion_;
}

void CanvasRenderer::SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<Texture> texture) {
    if (Assign(material_, std::move(material))) ++shapeVersion_;
    if (Assign(texture_, std::move(texture))) ++shapeVersion_;
}

void CanvasRenderer::Clear() {
    SetMesh({}, {});
    SetMaterial(nullptr, nullptr);
}

void CanvasRenderer::SetGraphic(Graphic* graphic, bool maskable) {
    graphic_ = graphic;
    maskable_ = maskable;
    // A disabled renderer is in no batch, and OnEnable invalidates the canvas later.
    if (IsActiveAndEnabled()) InvalidateCanvas();
}

int CanvasRenderer::Depth() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(true);
    // The order is refreshed before depth_ is read, since a change of hierarchy may have outdated
    // it.
    return IsActiveAndEnabled() && canvas && canvas->RefreshOrder() ? depth_ : -1;
}

bool CanvasRenderer::HasMoved() const {
    return paintVersion_ != batchedPaintVersion_ || GetTransform()->WorldVersion() != batchedWorldVersion_;
}

void CanvasRenderer::AddTo(CanvasParts& parts) {
    if (IsAwake() && IsActiveAndEnabled()) parts.renderer = this;
}

void CanvasRenderer::InvalidateCanvas() const {
    Canvas::InvalidateAround(*this);
}

}  // namespace qz::engine
