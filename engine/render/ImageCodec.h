#pragma once

// PNG and JPEG files, on any thread. Rows of pixels run from the bottom up.

#include "engine/math/Color.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

struct DecodedImage {
    Vector2Int size;
    std::vector<Color32> pixels;
};

/// Throws InvalidDataException for a file that is damaged, cut short or of another kind, that has a side longer than
/// `maxSide` or more than `maxPixels` pixels. Memory for the pixels is taken once, and only after those checks.
DecodedImage DecodeImage(ByteView file, int maxSide, std::int64_t maxPixels);
Bytes EncodePng(Vector2Int size, std::span<const Color32> pixels);
/// Drops the alpha. `quality` runs from 1 to 100.
Bytes EncodeJpeg(Vector2Int size, std::span<const Color32> pixels, int quality);

}  // namespace qz::engine
