#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace qz::engine {

/// Draws only where the stencil buffer equals `reference`, and may step the buffer there.
struct StencilState {
    enum class Change { Keep, Increment, Decrement };

    int reference = 0;
    Change change = Change::Keep;
    bool writesColor = true;

    bool operator==(const StencilState&) const = default;
};

/// One draw call.
struct DrawCall {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 localToWorld;
    int firstIndex = 0;
    /// -1 draws to the end.
    int indexCount = -1;
    /// Takes the place of the material's "_MainTex".
    const Texture* mainTexture = nullptr;
    /// A call that changes the stencil leaves transparent pixels out.
    std::optional<StencilState> stencil;
    /// In the mesh's own space; the shader gets it as "_ClipRect".
    std::optional<Rect> clipRect;
    /// -1 draws every pass of the shader in turn.
    int pass = -1;
};

/// Where draw calls go while a camera, or the overlay, is drawn. Drawing allocates nothing.
class DrawContext {
public:
    virtual void Draw(const DrawCall& call) = 0;

protected:
    ~DrawContext() = default;
};

/// Opaque queues (up to 2500) draw first. Then: by sorting layer, order in the layer, queue, and from far to near.
struct DrawOrder {
    /// The layer's place in the list of sorting layers.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;
    float distance = 0;
};

/// Something that shows on the screen: a renderer or a canvas. Ties in the order go by the time of showing.
/// After the cameras comes the overlay, with no camera, in which world x and y are screen pixels.
class Drawable {
public:
    /// Raised before anything is drawn, also before a camera renders in mid-frame, and also in a frame that draws
    /// nothing: the moment to bring geometry up to date.
    static Event<>& BeforeDrawing();

    /// None when that camera (null for the overlay) does not show it.
    virtual std::optional<DrawOrder> OrderFor(const Camera* camera) = 0;
    virtual void Draw(DrawContext& context) = 0;

protected:
    ~Drawable() = default;
    /// Enters or leaves the list of what is drawn. It must have left before it is freed.
    void SetShown(bool shown);
    /// A camera that shows it is about to draw.
    virtual void WillRender(const Camera& /*camera*/) {}

private:
    friend class RenderContext;
    friend class RenderPipeline;

    /// In no particular order.
    static std::vector<Drawable*>& Shown();

    /// Its place in Shown(), or -1.
    int shownPlace_ = -1;
    std::int64_t shownAt_ = 0;
};

}  // namespace qz::engine
