#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs.
#include <jpeglib.h>
#include <png.h>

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

/// Width and height as the header gives them. Also insists on the end chunk, which the decoder does not look for.
std::pair<std::int64_t, std::int64_t> PngSize(ByteView file) {
    if (AsText(file).rfind("IEND\xae\x42\x60\x82") == std::string_view::npos) Reject("it is cut short");
    return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
}

/// The largest width and height of its frames. Also insists on the end marker: the decoder would fill a missing rest
/// with grey and report success.
std::pair<std::int64_t, std::int64_t> JpegSize(ByteView file) {
    constexpr int kStartOfScan = 0xda;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::size_t offset = 2;
    for (std::int64_t marker; (marker = BigEndian(file, offset + 1, 1)) != kStartOfScan;) {
        if (file[offset] != 0xff) Reject("its header is damaged");
        const bool startsFrame = marker >> 4 == 0xc && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) {
            height = std::max(height, BigEndian(file, offset + 5, 2));
            width = std::max(width, BigEndian(file, offset + 7, 2));
        }
        const bool isPadding = marker == 0xff;
        offset += isPadding ? 1 : 2 + BigEndian(file, offset + 2, 2);
    }
    if (AsText(file).find("\xff\xd9", offset) == std::string_view::npos) Reject("it is cut short");
    return {width, height};
}

/// The pixels of a decoded image, handed to a decoder one row at a time from the top, which is the last row kept.
std::uint8_t* RowFromTop(DecodedImage& image, int y) {
    return reinterpret_cast<std::uint8_t*>(image.pixels.data() + std::ptrdiff_t{image.size.y - 1 - y} * image.size.x);
}

/// Both libraries report damage by a long jump out of their own code, back into Decode: the frames that the jump
/// leaves hold nothing with a destructor, and what has to be released is released by the destructors below.
class PngDecoder {
public:
    explicit PngDecoder(ByteView file) : rest_(file) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, [](png_structp, png_const_charp) {});
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_) {
            png_destroy_read_struct(&png_, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(png_, this, OnRead);
    }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// Fills the image as 8-bit RGBA whatever the file holds; false, with Error, for a damaged file or one that is
    /// not of the size that its header gave.
    bool Decode(DecodedImage& image, Vector2Int size) {
        if (setjmp(jump_)) return false;
        png_read_info(png_, info_);
        // Palettes, grey below 8 bits and transparent colours become full channels, then everything 8-bit RGBA.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        image.size = {static_cast<int>(png_get_image_width(png_, info_)),
                      static_cast<int>(png_get_image_height(png_, info_))};
        if (image.size != size) png_error(png_, "its size is not the one that its header gives");
        if (png_get_rowbytes(png_, info_) != std::size_t{4} * image.size.x) png_error(png_, "its format is unknown");
        image.pixels.resize(std::size_t(image.size.x) * image.size.y);
        rows_.resize(image.size.y);
        for (int y = 0; y < image.size.y; ++y) rows_[y] = RowFromTop(image, y);
        png_read_image(png_, rows_.data());
        png_read_end(png_, nullptr);
        return true;
    }

    const char* Error() const { return error_; }

private:
    static void OnError(png_structp png, png_const_charp message) {
        auto& self = *static_cast<PngDecoder*>(png_get_error_ptr(png));
        std::snprintf(self.error_, sizeof self.error_, "%s", message);
        std::longjmp(self.jump_, 1);
    }

    static void OnRead(png_structp png, png_bytep data, std::size_t length) {
        auto& self = *static_cast<PngDecoder*>(png_get_io_ptr(png));
        if (length > self.rest_.size()) png_error(png, "it is cut short");
        std::memcpy(data, self.rest_.data(), length);
        self.rest_ = self.rest_.subspan(length);
    }

    ByteView rest_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::vector<png_bytep> rows_;
    std::jmp_buf jump_;
    char error_[200] = "";
};

class JpegDecoder {
public:
    explicit JpegDecoder(ByteView file) : file_(file) {
        jpeg_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = [](j_common_ptr jpeg) {
            auto& errors = *reinterpret_cast<Errors*>(jpeg->err);
            jpeg->err->format_message(jpeg, errors.owner->error_);
            std::longjmp(errors.owner->jump_, 1);
        };
        errors_.manager.emit_message = [](j_common_ptr, int) {};
        errors_.owner = this;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() {
        if (isCreated_) jpeg_destroy_decompress(&jpeg_);
    }

    /// As PngDecoder's.
    bool Decode(DecodedImage& image, Vector2Int size) {
        if (setjmp(jump_)) return false;
        jpeg_create_decompress(&jpeg_);
        isCreated_ = true;
        jpeg_mem_src(&jpeg_, file_.data(), file_.size());
        jpeg_read_header(&jpeg_, true);
        const bool isCmyk = jpeg_.jpeg_color_space == JCS_CMYK || jpeg_.jpeg_color_space == JCS_YCCK;
        jpeg_.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        image.size = {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)};
        if (image.size != size) {
            std::snprintf(error_, sizeof error_, "its size is not the one that its header gives");
            std::longjmp(jump_, 1);
        }
        image.pixels.resize(std::size_t(image.size.x) * image.size.y);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW row = RowFromTop(image, static_cast<int>(jpeg_.output_scanline));
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        jpeg_finish_decompress(&jpeg_);
        // Such files store each ink inverted, so that a channel is its ink's complement times the black's.
        if (isCmyk) {
            for (Color32& pixel : image.pixels) {
                const int black = pixel.a;
                pixel = Color32(pixel.r * black / 255, pixel.g * black / 255, pixel.b * black / 255, 255);
            }
        }
        return true;
    }

    const char* Error() const { return error_; }

private:
    struct Errors {
        jpeg_error_mgr manager;
        JpegDecoder* owner;
    };

    ByteView file_;
    jpeg_decompress_struct jpeg_{};
    Errors errors_{};
    bool isCreated_ = false;
    std::jmp_buf jump_;
    char error_[JMSG_LENGTH_MAX] = "";
};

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

DecodedImage DecodeImage(ByteView file, int maxSide, std::int64_t maxPixels) {
    const bool isPng = AsText(file).starts_with("\x89PNG");
    if (!isPng && !AsText(file).starts_with("\xff\xd8")) Reject("it is neither PNG nor JPEG");
    // Checked first, because a decoder allocates whatever the header claims.
    const auto [width, height] = isPng ? PngSize(file) : JpegSize(file);
    if (std::max(width, height) > maxSide) Reject(Format("a side is over {0} pixels", maxSide));
    if (width * height > maxPixels) Reject(Format("{0} by {1} pixels are more than {2}", width, height, maxPixels));

    // Decoded straight into the pixels kept, so that a large image is never held twice.
    const Vector2Int size(static_cast<int>(width), static_cast<int>(height));
    DecodedImage image;
    if (isPng) {
        PngDecoder decoder(file);
        if (!decoder.Decode(image, size)) Reject(decoder.Error());
    } else {
        JpegDecoder decoder(file);
        if (!decoder.Decode(image, size)) Reject(decoder.Error());
    }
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
