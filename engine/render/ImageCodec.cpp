#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#include "runtime/ScopeExit.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_FreeRW(stream); })>;

void LoadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL keeps an error text for each thread, and frees it by itself only for the threads that it started.
    static thread_local const ScopeExit freeErrorText(SDL_TLSCleanup);
}

[[noreturn]] void Reject(const std::string& reason) {
    throw InvalidDataException("Cannot read the image: " + reason);
}

std::int64_t BigEndian(ByteView file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) Reject("it is cut short");
    std::int64_t value = 0;
    for (const std::uint8_t byte : file.subspan(offset, length)) value = value << 8 | byte;
    return value;
}

/// Also insists on the end chunk, which the decoder does not look for.
std::int64_t LongestPngSide(ByteView file) {
    if (AsText(file).rfind("IEND\xae\x42\x60\x82") == std::string_view::npos) Reject("it is cut short");
    return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
}

/// Also insists on the end marker: the decoder would fill a missing rest with grey and report success.
std::int64_t LongestJpegSide(ByteView file) {
    constexpr int kStartOfScan = 0xda;
    std::int64_t side = 0;
    std::size_t offset = 2;
    for (std::int64_t marker; (marker = BigEndian(file, offset + 1, 1)) != kStartOfScan;) {
        if (file[offset] != 0xff) Reject("its header is damaged");
        const bool startsFrame = marker >> 4 == 0xc && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) side = std::max({side, BigEndian(file, offset + 5, 2), BigEndian(file, offset + 7, 2)});
        const bool isPadding = marker == 0xff;
        offset += isPadding ? 1 : 2 + BigEndian(file, offset + 2, 2);
    }
    if (AsText(file).find("\xff\xd9", offset) == std::string_view::npos) Reject("it is cut short");
    return side;
}

Color32* Row(const SDL_Surface& surface, int fromBottom) {
    return reinterpret_cast<Color32*>(static_cast<std::uint8_t*>(surface.pixels) +
                                      std::ptrdiff_t{surface.h - 1 - fromBottom} * surface.pitch);
}

Bytes Encode(Vector2Int size, std::span<const Color32> pixels, auto save) {
    LoadCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    const Stream stream(SDL_AllocRW());
    if (!surface || !stream) throw std::bad_alloc();
    for (int y = 0; y < size.y; ++y) std::ranges::copy(pixels.subspan(y * size.x, size.x), Row(*surface, y));

    Bytes file;
    stream->hidden.unknown.data1 = &file;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
        Bytes& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + itemSize * count);
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    if (save(surface.get(), stream.get()) != 0)
        throw IOException(std::string("Cannot encode the image: ") + IMG_GetError());
    return file;
}

}  // namespace

DecodedImage DecodeImage(ByteView file, int maxSide) {
    const bool isPng = AsText(file).starts_with("\x89PNG");
    if (!isPng && !AsText(file).starts_with("\xff\xd8")) Reject("it is neither PNG nor JPEG");
    // Checked first, because the decoder allocates whatever the header claims.
    if ((isPng ? LongestPngSide(file) : LongestJpegSide(file)) > maxSide)
        Reject(Format("a side is over {0} pixels", maxSide));

    LoadCodecs();
    const Surface decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), CountOf(file)), true, isPng ? "PNG" : "JPG"));
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) Reject(IMG_GetError());

    DecodedImage image{.size = {surface->w, surface->h}};
    image.pixels.reserve(surface->w * surface->h);
    for (int y = 0; y < surface->h; ++y)
        image.pixels.insert(image.pixels.end(), Row(*surface, y), Row(*surface, y) + surface->w);
    return image;
}

Bytes EncodePng(Vector2Int size, std::span<const Color32> pixels) {
    return Encode(size, pixels,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, false); });
}

Bytes EncodeJpeg(Vector2Int size, std::span<const Color32> pixels, int quality) {
    return Encode(size, pixels, [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, false, Clamp(quality, 1, 100));
    });
}

}  // namespace qz::engine
