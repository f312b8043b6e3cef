#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/gpu/GpuObject.h"
#include "engine/scene/LiveCounter.h"

namespace qz::engine {

enum class FilterMode { Point, Bilinear };
QZ_ENUM(FilterMode, "Engine.FilterMode", Point, Bilinear)
enum class WrapMode { Clamp, Repeat };
QZ_ENUM(WrapMode, "Engine.WrapMode", Clamp, Repeat)

/// Pixels that shaders sample. (0, 0) is the lower left corner. It reaches the GPU when it is first drawn.
class Texture : public Asset {
    QZ_TYPE(Texture, Asset, "Engine.Texture")

public:
    static void Describe(TypeBuilder<Texture>& type);

    static constexpr int kMaxSide = 16384;
    /// The most pixels that an imported image may have: 128 MiB of them, which a small file can claim.
    static constexpr std::int64_t kMaxDecodedPixels = std::int64_t{8192} * 4096;

    /// How many textures of any kind are in memory, render textures included.
    static int LiveCount() { return LiveCounter<Texture>::Count(); }

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    /// Makes it what that texture unit samples.
    void Bind(int unit) const;

protected:
    /// Throws ArgumentOutOfRangeException for a side below 1 or above kMaxSide.
    Texture(int width, int height);

    /// Binds the GPU's copy, which is made when there is none, and brings it up to date.
    void BindStorage() const;
    virtual void Upload(bool isNew) const = 0;
    void DestroyNow() override;

    Vector2Int size_;
    mutable GpuObject storage_{GpuObject::Kind::Texture};
    [[no_unique_address]] LiveCounter<Texture> counted_;
};

/// A texture whose pixels are kept in memory, rows from the bottom up.
class Texture2D : public Texture {
    QZ_TYPE(Texture2D, Texture, "Engine.Texture2D")

public:
    static void Describe(TypeBuilder<Texture2D>& type);

    /// Transparent black.
    explicit Texture2D(int width = 1, int height = 1);
    static const std::shared_ptr<Texture2D>& White();

    /// Takes size and pixels from a PNG or JPEG file; throws InvalidDataException and stays as it was otherwise.
    void Import(ByteView source) override;
    Bytes EncodeToPNG() const;
    Bytes EncodeToJPG(int quality = 75) const;

    /// Coordinates outside the texture are clamped.
    Color32 GetPixel(int x, int y) const;
    std::span<const Color32> Pixels() const { return pixels_; }
    /// Replaces a block; only the changed rows are uploaded again.
    void SetPixels(int x, int y, int width, int height, std::span<const Color32> block);
    /// Copies a rectangle of the active render texture, or of the screen when there is none. It and its new
    /// place must lie inside their textures.
    void ReadPixels(Rect source, int x = 0, int y = 0);

    std::int64_t MemorySize() const override { return std::ssize(pixels_) * (storage_.Exists() ? 8 : 4); }

private:
    void Upload(bool isNew) const override;

    std::vector<Color32> pixels_;
    mutable DirtyRange dirtyRows_;
};

}  // namespace qz::engine
