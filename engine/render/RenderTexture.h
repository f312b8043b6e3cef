#pragma once

#include "engine/render/Texture.h"

namespace qz::engine {

/// A texture that is drawn into, transparent black at first. It gets a depth and stencil buffer when a camera first
/// draws into it. Main thread only.
class RenderTexture : public Texture {
    QZ_TYPE(RenderTexture, Texture, "Engine.RenderTexture")

public:
    /// One from the pool, with whatever it last held, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    /// Gives one back; the pool lets go of it when it is not asked for within some frames. None is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// What the screen is drawn into before the window shows it; another one after the resolution has changed.
    static const std::shared_ptr<RenderTexture>& OfScreen();

    /// What Texture2D::ReadPixels reads; none is the screen.
    static std::shared_ptr<RenderTexture> active;

    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// How many are in memory, in the pool or out of it.
    static int LiveCount() { return LiveCounter<RenderTexture>::Count(); }

    Rect Area() const { return Rect::FromMinMax({}, size_); }
    void Clear(Color color);
    /// A copy of its pixels in memory.
    std::shared_ptr<Texture2D> ReadBack();
    /// Frees its GPU memory. It is empty when next used.
    void Release();

    /// Throws NotSupportedException when the GPU cannot make it.
    void BindAsTarget(bool withDepth);

    std::int64_t MemorySize() const override;

protected:
    void DestroyNow() override;

private:
    void Upload(bool isNew) const override;

    mutable GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    GpuObject depth_{GpuObject::Kind::Renderbuffer};
    [[no_unique_address]] LiveCounter<RenderTexture> counted_;
};

}  // namespace qz::engine
