#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>
#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

struct Pool {
    static constexpr int kKeptFrames = 15;

    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        int releasedFrame;
    };

    static Pool& Get() {
        static Immortal<Pool> pool;
        return *pool;
    }

    Pool() {
        FrameLoop::On(Phase::Draw) += [this] {
            std::erase_if(idle, [](const Entry& entry) {
                return entry.texture->IsDestroyed() || Time::FrameCount() - entry.releasedFrame > kKeptFrames;
            });
        };
    }

    std::vector<Entry> idle;
};

void RequireComplete(const Texture& texture) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw NotSupportedException(Format("The GPU cannot draw into {0}x{1} pixels", texture.Width(), texture.Height()));
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& idle = Pool::Get().idle;
    for (int i = CountOf(idle) - 1; i >= 0; --i) {
        if (idle[i].texture->size_ != Vector2Int(width, height) || idle[i].texture->IsDestroyed()) continue;
        auto texture = std::move(idle[i].texture);
        idle.erase(idle.begin() + i);
        texture->filterMode = FilterMode::Bilinear;
        texture->wrapMode = WrapMode::Clamp;
        return texture;
    }
    return New<RenderTexture>(width, height);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& idle = Pool::Get().idle;
    if (!texture || std::ranges::count(idle, texture, &Pool::Entry::texture)) return;
    idle.push_back({texture, Time::FrameCount()});
}

const std::shared_ptr<RenderTexture>& RenderTexture::OfScreen() {
    static Immortal<std::shared_ptr<RenderTexture>> target;
    const Vector2Int size(Screen::Get().Width(), Screen::Get().Height());
    if (!*target || (*target)->size_ != size) *target = New<RenderTexture>(size.x, size.y);
    return *target;
}

void RenderTexture::Clear(Color color) {
    Gpu::Clear({.target = this, .viewport = Area()}, color, true);
}

std::shared_ptr<Texture2D> RenderTexture::ReadBack() {
    const ScopeExit restore([previous = std::exchange(active, Shared(this))] { active = previous; });
    auto copy = New<Texture2D>(Width(), Height());
    copy->ReadPixels(Area());
    return copy;
}

void RenderTexture::Release() {
    framebuffer_.Reset();
    depth_.Reset();
    storage_.Reset();
}

void RenderTexture::BindAsTarget(bool withDepth) {
    if (!storage_.Exists()) {
        // Making it must not displace a texture that the coming draw call samples.
        constexpr GLenum kSpareUnit = GL_TEXTURE31;
        Gpu::Start();
        glActiveTexture(kSpareUnit);
        BindStorage();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    if (!withDepth || depth_.Exists()) return;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
    RequireComplete(*this);
    Gpu::Clear({.target = this, .viewport = Area()}, std::nullopt, true);
}

std::int64_t RenderTexture::MemorySize() const {
    return std::int64_t{4} * Width() * Height() * (storage_.Exists() + depth_.Exists());
}

void RenderTexture::DestroyNow() {
    Release();
    Texture::DestroyNow();
}

void RenderTexture::Upload(bool isNew) const {
    if (!isNew) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage_.Name(), 0);
    RequireComplete(*this);
    constexpr GLfloat kTransparent[4] = {};
    glScissor(0, 0, Width(), Height());
    glColorMask(true, true, true, true);
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

}  // namespace qz::engine
