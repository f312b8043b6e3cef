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
    /// What the screen is drawn into before the window shows it; another one after the resolution has changed, or
    /// after screenAntiAliasing has.
    static const std::shared_ptr<RenderTexture>& OfScreen();
    /// The samples of each pixel of the screen, as many as the GPU has at most: with more than one, an edge of a
    /// mesh that crosses a pixel covers it only in part, and the pixel is blended accordingly, so that slanted and
    /// round rims show no stair steps. Shaded colours inside the meshes are the same as with one.
    static inline int screenAntiAliasing = 4;

    /// What Texture2D::ReadPixels reads; none is the screen.
    static std::shared_ptr<RenderTexture> active;

    /// `antiAliasing`: the samples of each pixel while it is drawn into; a read or a draw that samples it sees
    /// them resolved to one.
    RenderTexture(int width, int height, int antiAliasing = 1);
    ~RenderTexture() override;

    /// How many are in memory, in the pool or out of it.
    static int LiveCount() { return LiveCounter<RenderTexture>::Count(); }

    Rect Area() const { return Rect::FromMinMax({}, size_); }
    void Clear(Color color);
    /// A copy of its pixels in memory.
    std::shared_ptr<Texture2D> ReadBack();
    /// Frees its GPU memory. It is empty when next used.
    void Release();

    /// As asked for; the GPU may have fewer.
    int AntiAliasing() const { return antiAliasing_; }

    /// As what draws go to. Throws NotSupportedException when the GPU cannot make it.
    void BindAsTarget(bool withDepth);
    /// As what pixels are read or copied from, with what was drawn resolved.
    void BindForReading();

    std::int64_t MemorySize() const override;

protected:
    void DestroyNow() override;

private:
    void Upload(bool isNew) const override;
    /// Copies the samples drawn since the last time into the texture.
    void Resolve() const;

    int antiAliasing_;
    /// What the GPU gave, once it was asked.
    int samples_ = 0;
    mutable GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
    GpuObject depth_{GpuObject::Kind::Renderbuffer};
    /// Where draws go when a pixel has more than one sample.
    mutable GpuObject multisampled_{GpuObject::Kind::Framebuffer};
    GpuObject multisampledColor_{GpuObject::Kind::Renderbuffer};
    mutable bool unresolved_ = false;
    [[no_unique_address]] LiveCounter<RenderTexture> counted_;
};

}  // namespace qz::engine
