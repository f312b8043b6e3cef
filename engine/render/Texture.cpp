/*
 * Keeps textures in step with their copies on the GPU. Bind selects a unit, has BindStorage make
 * the storage if needed and calls Upload, then adds a sampler for the filter and wrap modes. A
 * Texture2D changes its pixels in memory and notes the rows, which the next Upload sends.
 * ReadPixels goes the other way, from a render texture through memory into SetPixels.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

// Textures with the same modes share a sampler, whose settings take precedence over the texture's
// own. The index packs both modes: bilinear and repeating is 1 * 2 + 1 = 3, point and clamped is
// 0. The parameters are set once, when the sampler is made.
GLuint SamplerFor(FilterMode filterMode, WrapMode wrapMode) {
    struct Sampler {
        GpuObject object{GpuObject::Kind::Sampler};
    };
    static Immortal<std::array<Sampler, 4>> samplers;
    const bool smooth = filterMode == FilterMode::Bilinear;
    const bool repeats = wrapMode == WrapMode::Repeat;
    GpuObject& sampler = (*samplers)[smooth * 2 + repeats].object;
    if (!sampler.Exists()) {
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glSamplerParameteri(sampler.Name(), filter, smooth ? GL_LINEAR : GL_NEAREST);
        }
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glSamplerParameteri(sampler.Name(), axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    return sampler.Name();
}

void RequireInside(const Texture& texture, int x, int y, int width, int height) {
    // The signs are checked first and the position is subtracted from the side, because x + width
    // could overflow. An empty block passes even at the far edge.
    if (std::min({x, y, width, height}) >= 0 && width <= texture.Width() - x && height <= texture.Height() - y) return;
    throw ArgumentOutOfRangeException(Format("{0}x{1} pixels at ({2}, {3}) do not fit a texture of {4}x{5}", width,
                                             height, x, y, texture.Width(), texture.Height()));
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("filterMode", &Texture::filterMode);
    type.Field("wrapMode", &Texture::wrapMode);
}

Texture::Texture(int width, int height) : size_(width, height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
        throw ArgumentOutOfRangeException(Format("A texture cannot be {0}x{1} pixels", width, height));
    }
}

void Texture::Bind(int unit) const {
    // Comes first, because BindStorage binds and uploads to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    BindStorage();
    glBindSampler(unit, SamplerFor(filterMode, wrapMode));
}

void Texture::BindStorage() const {
    // Must be read before Name, which makes the object and so would hide that it needs storage and
    // a full upload.
    const bool isNew = !storage_.Exists();
    glBindTexture(GL_TEXTURE_2D, storage_.Name());
    if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
    Upload(isNew);
}

void Texture::DestroyNow() {
    storage_.Reset();
    Asset::DestroyNow();
}

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Mark(ImportedFrom{".png", ".jpg", ".jpeg"});
}

// The base constructor has checked the sides by now, so the product is at most 16384 * 16384,
// which fits an int.
Texture2D::Texture2D(int width, int height) : Texture(width, height), pixels_(width * height) {}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static Immortal<std::shared_ptr<Texture2D>> white([] {
        auto texture = New<Texture2D>();
        texture->SetName("White");
        texture->pixels_ = {Color::White()};
        return texture;
    }());
    return *white;
}

void Texture2D::Import(ByteView source) {
    // Decoding comes before any member changes, so that a failure leaves the texture as it was.
    DecodedImage image = DecodeImage(source, kMaxSide, kMaxDecodedPixels);
    size_ = image.size;
    pixels_ = std::move(image.pixels);
    // Storage from glTexStorage2D cannot change its size, so the next bind makes a new one and
    // uploads all rows.
    storage_.Reset();
}

Bytes Texture2D::EncodeToPNG() const {
    return EncodePng(size_, pixels_);
}

Bytes Texture2D::EncodeToJPG(int quality) const {
    return EncodeJpeg(size_, pixels_, quality);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    return pixels_[Clamp(y, 0, Height() - 1) * Width() + Clamp(x, 0, Width() - 1)];
}

void Texture2D::SetPixels(int x, int y, int width, int height, std::span<const Color32> block) {
    RequireInside(*this, x, y, width, height);
    if (CountOf(block) != width * height) throw ArgumentException("The block does not have width times height pixels");
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(block.subspan(row * width, width), pixels_.begin() + (y + row) * Width() + x);
    }
    // Marks whole rows, however narrow the block is.
    dirtyRows_.Add(y, height);
}

void Texture2D::ReadPixels(Rect source, int x, int y) {
    const auto target = RenderTexture::active ? RenderTexture::active : RenderTexture::OfScreen();
    const Vector2Int from(Truncate(source.x), Truncate(source.y));
    const Vector2Int size(Truncate(source.width), Truncate(source.height));
    // Also turns away negative sizes before they reach the vector below. The place in this texture
    // is checked later, by SetPixels.
    RequireInside(*target, from.x, from.y, size.x, size.y);
    std::vector<Color32> block(size.x * size.y);
    target->BindForReading();
    // Waits until the GPU has finished drawing the pixels.
    glReadPixels(from.x, from.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    SetPixels(x, y, size.x, size.y, block);
}

void Texture2D::Upload(bool isNew) const {
    // Taken and emptied in one step, even for new storage, so that the next bind does not send the
    // same rows again.
    const DirtyRange dirty = std::exchange(dirtyRows_, {});
    const DirtyRange rows = isNew ? DirtyRange{0, Height()} : dirty;
    if (rows.Count() == 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, Width(), rows.Count(), GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels_[rows.begin * Width()]);
}

}  // namespace qz::engine
