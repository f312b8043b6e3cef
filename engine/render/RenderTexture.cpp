/*
 * Provides textures that the GPU can draw into, along with a pool of temporary ones and a shared
 * target of the screen's size. BindAsTarget makes the storage, samples and depth when first
 * needed. With several samples, drawing goes to a separate buffer and sets unresolved_; Resolve
 * then copies the result into the texture before it is sampled or read. The OpenGL calls change
 * the bound framebuffer and the scissor box, so callers cannot count on either staying as it was.
 */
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

    // The handler keeps a pointer to the pool and is not removed, so the pool has to outlive the
    // frame loop's calls. A texture released in frame 100 stays through frame 115 and goes in the
    // Draw phase of 116.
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
    // Looks at whichever framebuffer is bound, so the caller binds it first; the texture only
    // supplies the size for the message.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw NotSupportedException(Format("The GPU cannot draw into {0}x{1} pixels", texture.Width(), texture.Height()));
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height, int antiAliasing)
    : Texture(width, height), antiAliasing_(std::max(antiAliasing, 1)) {}

RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& idle = Pool::Get().idle;
    // Searches from the latest release backwards, so that textures in steady use go round while
    // the older ones age out.
    for (int i = CountOf(idle) - 1; i >= 0; --i) {
        if (idle[i].texture->size_ != Vector2Int(width, height) || idle[i].texture->IsDestroyed()) continue;
        auto texture = std::move(idle[i].texture);
        idle.erase(idle.begin() + i);
        // The last user may have changed these settings. The pixels are not cleared and still show
        // what was last drawn.
        texture->filterMode = FilterMode::Bilinear;
        texture->wrapMode = WrapMode::Clamp;
        return texture;
    }
    return New<RenderTexture>(width, height);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& idle = Pool::Get().idle;
    // A texture listed twice would be handed to two users at once. A repeated release also keeps
    // the first release's frame.
    if (!texture || std::ranges::count(idle, texture, &Pool::Entry::texture)) return;
    idle.push_back({texture, Time::FrameCount()});
}

const std::shared_ptr<RenderTexture>& RenderTexture::OfScreen() {
    static Immortal<std::shared_ptr<RenderTexture>> target;
    const Vector2Int size(Screen::Get().Width(), Screen::Get().Height());
    const int samples = std::max(screenAntiAliasing, 1);
    // A change of size or sample count replaces the target, so a pointer kept from an earlier call
    // may be to the old one.
    if (!*target || (*target)->size_ != size || (*target)->antiAliasing_ != samples)
        *target = New<RenderTexture>(size.x, size.y, samples);
    return *target;
}

void RenderTexture::Clear(Color color) {
    Gpu::Clear({.target = this, .viewport = Area()}, color, true);
}

std::shared_ptr<Texture2D> RenderTexture::ReadBack() {
    // Makes this the active target for ReadPixels and puts the former one back on leaving, also
    // when something throws.
    const ScopeExit restore([previous = std::exchange(active, Shared(this))] { active = previous; });
    auto copy = New<Texture2D>(Width(), Height());
    copy->ReadPixels(Area());
    return copy;
}

void RenderTexture::Release() {
    framebuffer_.Reset();
    depth_.Reset();
    multisampled_.Reset();
    multisampledColor_.Reset();
    storage_.Reset();
    // The samples are gone, so a later Resolve would have nothing to copy. Size and settings stay,
    // and the next bind makes the storage again.
    unresolved_ = false;
}

void RenderTexture::BindAsTarget(bool withDepth) {
    if (!storage_.Exists()) {
        // Making it must not displace a texture that the coming draw call samples.
        constexpr GLenum kSpareUnit = GL_TEXTURE31;
        Gpu::Start();
        glActiveTexture(kSpareUnit);
        BindStorage();
    }
    // Zero means that the driver has not been asked yet. Asking for 8 samples where it allows 4
    // gives 4. The inner max keeps the upper bound from falling below 1, which clamp does not
    // allow.
    if (samples_ == 0) {
        GLint most = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples_ = std::clamp(antiAliasing_, 1, std::max(most, 1));
    }
    if (samples_ > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.Name());
        if (!multisampledColor_.Exists()) {
            glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor_.Name());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, Width(), Height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor_.Name());
            RequireComplete(*this);
            // It starts as the texture does, transparent black.
            constexpr GLfloat kTransparent[4] = {};
            // Clearing obeys the scissor box and the colour mask, so both are opened to the whole
            // target first.
            glScissor(0, 0, Width(), Height());
            glColorMask(true, true, true, true);
            glClearBufferfv(GL_COLOR, 0, kTransparent);
        }
        unresolved_ = true;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    }
    // Depth is made for the first pass that wants it and then stays attached. It joins the
    // framebuffer bound just above, so this has to come after that choice.
    if (!withDepth || depth_.Exists()) return;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
    // Depth must have as many samples as colour, or the framebuffer is incomplete; 0 asks for
    // ordinary storage without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, GL_DEPTH24_STENCIL8, Width(),
                                     Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
    RequireComplete(*this);
    // New depth storage holds undefined values, so it is cleared before use. No colour is passed,
    // which keeps what has already been drawn.
    Gpu::Clear({.target = this, .viewport = Area()}, std::nullopt, true);
}

void RenderTexture::BindForReading() {
    // A target that was never drawn into gets its storage here, so there is something to read.
    if (!storage_.Exists()) BindAsTarget(false);
    Resolve();
    // Has to follow Resolve, which leaves the multisampled framebuffer bound for reading.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
}

void RenderTexture::Resolve() const {
    // Clears the flag as it tests it, so the samples are copied once after a bind and not again
    // until the next. Targets with one sample never set it.
    if (!std::exchange(unresolved_, false)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    // A blit is cut to the scissor box, which may still be that of the last draw.
    glDisable(GL_SCISSOR_TEST);
    // Copying from several samples to one requires both rectangles to be the same.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
}

std::int64_t RenderTexture::MemorySize() const {
    const int samples = std::max(samples_, 1);
    // Four bytes a pixel, with depth and the drawn samples counted once per sample. At 100x50 with
    // 4 samples and everything made, that is 20,000 * (1 + 2 * 4) = 180,000. Starting from a
    // 64-bit 4 keeps large sizes from overflowing an int.
    return std::int64_t{4} * Width() * Height() *
           (storage_.Exists() + (depth_.Exists() + multisampledColor_.Exists()) * samples);
}

void RenderTexture::DestroyNow() {
    Release();
    Texture::DestroyNow();
}

void RenderTexture::Upload(bool isNew) const {
    // About to be sampled: what was drawn into its samples is what it shows.
    if (!isNew) return Resolve();
    // Attaches the new storage once, for as long as it exists. Its contents are undefined until
    // cleared, so without the clear below an undrawn target could show stray pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage_.Name(), 0);
    RequireComplete(*this);
    constexpr GLfloat kTransparent[4] = {};
    glScissor(0, 0, Width(), Height());
    glColorMask(true, true, true, true);
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

}  // namespace qz::engine
