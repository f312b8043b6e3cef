/*
 * Takes textures through decoding, encoding, pixel edits, GPU copies and the pool of temporary
 * render textures. Helpers make a gradient with differing pixels and a hand-packed PNG that stays
 * small at huge sizes. Failed imports are expected to throw and leave the texture as it was. GPU
 * results are checked by blitting to a render texture and reading that back.
 */
#include <thread>

#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/Blit.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

namespace qz::test {
namespace {

using namespace engine;
using Textures = EngineTest;

/// Red grows to the right and green upward.
std::shared_ptr<Texture2D> Gradient(int width, int height, std::uint8_t alpha = 255) {
    // Rows go from the bottom up. The division keeps values below 255: at width 61 the last column
    // has 60 * 255 / 61 = 250.
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.emplace_back(x * 255 / width, y * 255 / height, 40, alpha);
    }
    auto texture = New<Texture2D>(width, height);
    texture->SetPixels(0, 0, width, height, pixels);
    return texture;
}

void AppendBigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A PNG of transparent black pixels that stays small however many they are, as one that any server may send: its
/// pixel data, zero bytes only, is compressed by hand into a zero and then copies of the byte before.
Bytes BlankPng(std::uint32_t width, std::uint32_t height) {
    // Each row is one filter byte and four bytes per pixel. For 8192x4096 that is 4096 * 32769 =
    // 134221824 bytes, counted in 64 bits so that large sizes do not wrap.
    const std::uint64_t length = std::uint64_t{height} * (1 + std::uint64_t{width} * 4);
    Bytes data{0x78, 0x01};
    std::uint32_t bits = 0;
    int bitCount = 0;
    // Huffman codes go out from their highest bit, everything else from its lowest.
    const auto put = [&](std::uint32_t code, int size, bool isHuffman) {
        for (int i = 0; i < size; ++i) {
            // Bits fill each output byte from its lowest place. Only the order in which they are
            // taken from the code differs.
            bits |= ((isHuffman ? code >> (size - 1 - i) : code >> i) & 1u) << bitCount++;
            if (bitCount == 8) {
                data.push_back(static_cast<std::uint8_t>(std::exchange(bits, 0)));
                bitCount = 0;
            }
        }
    };
    put(0b011, 3, false);  // the last block, with the fixed codes
    put(0x30, 8, true);    // a zero
    // The first zero was written out because a copy needs an earlier byte to refer to.
    std::uint64_t left = length - 1;
    // 258 is the longest copy the format allows, and each one costs just 13 bits.
    for (; left >= 258; left -= 258) {
        put(0b11000101, 8, true);  // 258 bytes,
        put(0, 5, true);           // from 1 byte back
    }
    // The remainder, at most 257 bytes, is written as plain zeros, which spares the codes for
    // shorter copies.
    for (; left > 0; --left) put(0x30, 8, true);
    put(0, 7, true);  // the end of the block
    // Pads the last, partly filled byte with zero bits; the checksum has to start on a whole byte.
    if (bitCount > 0) data.push_back(static_cast<std::uint8_t>(bits));
    // The Adler-32 checksum of zeros only: the low half stays at 1, and the high half grows by 1
    // per byte, modulo 65521. For 134221824 bytes the high half is 34816.
    AppendBigEndian(data, static_cast<std::uint32_t>(length % 65521) << 16 | 1);

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto chunk = [&](std::string_view type, const Bytes& content) {
        Bytes body(type.begin(), type.end());
        body.insert(body.end(), content.begin(), content.end());
        AppendBigEndian(file, static_cast<std::uint32_t>(content.size()));
        file.insert(file.end(), body.begin(), body.end());
        // The checksum covers the type and the content but not the length written before them.
        AppendBigEndian(file, Crc32(body));
    };
    Bytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
    chunk("IHDR", header);
    chunk("IDAT", data);
    chunk("IEND", {});
    return file;
}

TEST_F(Textures, RefuseMorePixelsThanAnImageMayHaveBeforeTakingMemoryForThem) {
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        bool isTaken;
    } cases[] = {{8192, 4096, true}, {8192, 4097, false}, {16384, 16384, false}};
    for (const auto& [width, height, isTaken] : cases) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        const auto texture = New<Texture2D>(3, 3);
        if (isTaken) {
            texture->Import(BlankPng(width, height));
            // Widened before multiplying. 8192 * 4096 is exactly the limit, so one more row is
            // already too much.
            EXPECT_EQ(texture->Width() * std::int64_t{texture->Height()}, Texture::kMaxDecodedPixels);
            EXPECT_EQ(texture->GetPixel(width - 1, height - 1), Color32());
        } else {
            EXPECT_THROW(texture->Import(BlankPng(width, height)), InvalidDataException);
            // The refused import leaves the 3x3 texture in place.
            EXPECT_EQ(texture->Width(), 3);
        }
    }

    // The same bound holds for both kinds, whatever its value.
    for (const Bytes& file : {Gradient(40, 25)->EncodeToPNG(), Gradient(40, 25)->EncodeToJPG()}) {
        // 40x25 is exactly 1000 pixels and its longer side exactly 40, so both limits are
        // inclusive; lowering either by one is refused.
        EXPECT_EQ(DecodeImage(file, 40, 1000).pixels.size(), 1000u);
        EXPECT_THROW(DecodeImage(file, 40, 999), InvalidDataException);
        EXPECT_THROW(DecodeImage(file, 39, 1000), InvalidDataException);
    }
}

TEST_F(Textures, SurviveEncodingExactlyAsPngAndCloselyAsJpeg) {
    const auto original = Gradient(61, 47, 90);
    const auto copy = New<Texture2D>();
    copy->Import(original->EncodeToPNG());
    EXPECT_EQ(copy->Width(), 61);
    EXPECT_TRUE(std::ranges::equal(copy->Pixels(), original->Pixels()));

    copy->Import(original->EncodeToJPG(95));
    // JPEG keeps no alpha, so the 90 of the original comes back as opaque, and colours may be off
    // by up to 6.
    EXPECT_THAT(copy->GetPixel(50, 10), IsColor(Color(original->GetPixel(50, 10)).WithAlpha(1), 6));
    EXPECT_LT(original->EncodeToJPG(10).size(), original->EncodeToJPG(95).size());
}

TEST_F(Textures, ReadAPaletteImageFromAnotherEncoderTopRowUp) {
    // 1x2, with the palette {red, half-transparent blue}; red is the top row.
    const std::string_view hex =
        "89504e470d0a1a0a0000000d4948445200000001000000020803000000ae5f461500000006504c5445ff00000000ff6ca1fd8e"
        "0000000274524e53ff80080fb36a0000000c49444154789c63606060040000050002f54d41ce0000000049454e44ae426082";
    Bytes file;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        file.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    const auto texture = New<Texture2D>();
    texture->Import(file);
    // PNG stores the top row first while row 0 of a texture is the bottom one, so red is found at
    // y = 1.
    EXPECT_THAT(texture->GetPixel(0, 1), IsColor("red", 0));
    EXPECT_THAT(texture->GetPixel(0, 0), IsColor("#0000FF80", 0));
}

TEST_F(Textures, RejectTruncatedFilesAndSurviveFlippedBits) {
    const auto original = Gradient(16, 16);
    for (const Bytes& file : {original->EncodeToPNG(), original->EncodeToJPG()}) {
        const auto texture = New<Texture2D>(3, 3);
        // Tries every shorter length, the empty file included. None may replace the 3x3 texture.
        for (std::size_t length = 0; length < file.size(); ++length) {
            EXPECT_THROW(texture->Import(ByteView(file).first(length)), InvalidDataException) << length;
        }
        EXPECT_EQ(texture->Width(), 3);

        int rejected = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            Bytes damaged = file;
            // Flips one bit per byte, moving from the highest to the lowest over eight bytes, so
            // that all bit positions get their turn.
            damaged[i] ^= 0x80 >> i % 8;
            try {
                texture->Import(damaged);
                // Damage may go unnoticed by the decoder, but the pixel count must then still
                // match the size.
                EXPECT_EQ(CountOf(texture->Pixels()), texture->Width() * texture->Height());
            } catch (const InvalidDataException&) {
                ++rejected;
            }
        }
        EXPECT_GT(rejected, 20);
    }
}

TEST_F(Textures, RejectImpossibleSizesAndBlocks) {
    EXPECT_THROW(New<Texture2D>(0, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(RenderTexture::GetTemporary(4, 100000), ArgumentOutOfRangeException);
    const auto texture = New<Texture2D>(2, 2);
    const std::array<Color32, 4> block;
    // Two pixels from x = 1 would end past the width of 2.
    EXPECT_THROW(texture->SetPixels(1, 0, 2, 2, block), ArgumentOutOfRangeException);
    // The area lies inside, but it holds two pixels and four colours are given.
    EXPECT_THROW(texture->SetPixels(0, 0, 2, 1, block), ArgumentException);
    EXPECT_THROW(texture->ReadPixels({-1, 0, 2, 2}), ArgumentOutOfRangeException);
}

TEST_F(Textures, ReachTheGpuUnchangedAlsoAfterEditsAndImports) {
    const auto source = Gradient(8, 6, 100);
    const auto target = New<RenderTexture>(8, 6);
    // Blits anew on each call, so edits to the source since the last copy have to reach the GPU
    // first.
    const auto copiesExactly = [&] {
        Blit(*source, *target);
        const auto copy = target->ReadBack();
        return std::ranges::equal(copy->Pixels(), source->Pixels());
    };
    EXPECT_THAT(target->ReadBack()->GetPixel(3, 3), IsColor(Color::Clear(), 0));
    EXPECT_TRUE(copiesExactly());
    // Two separate edits, the lower row last, with no blit between them: the next copy must
    // contain both.
    for (const int row : {4, 1}) source->SetPixels(2, row, 1, 1, std::array{Color32(1, 2, 3, 4)});
    EXPECT_TRUE(copiesExactly());
    source->Import(Gradient(8, 6, 7)->EncodeToPNG());
    // The blit that follows has to work on a target whose GPU memory was given up.
    target->Release();
    EXPECT_TRUE(copiesExactly());
    EXPECT_THROW(Blit(*target, *target), ArgumentException);

    RenderTexture::active = target;
    const auto part = New<Texture2D>(3, 3);
    part->ReadPixels({5, 4, 2, 2}, 1, 1);
    // Source (5, 4) lands at (1, 1), so (2, 1) comes from (6, 4). Pixels outside the copied area
    // keep their transparent black.
    EXPECT_EQ(part->GetPixel(2, 1), source->GetPixel(6, 4));
    EXPECT_EQ(part->GetPixel(0, 0), Color32());
}

TEST_F(Textures, AreSampledByTheirFilterModeAndMayBeDroppedOnAnyThread) {
    auto source = New<Texture2D>(2, 1);
    source->SetPixels(0, 0, 2, 1, std::array<Color32, 2>{Color::Black(), Color::White()});
    const auto target = New<RenderTexture>(4, 1);
    Blit(*source, *target);
    // The centre of target pixel 1 lies at 1.5 / 4 * 2 = 0.75 texels, a quarter of the way from
    // the black centre at 0.5 to the white one at 1.5, hence 0x40. Point sampling takes the texel
    // it falls in, the black one.
    EXPECT_THAT(target->ReadBack()->GetPixel(1, 0), IsColor("#404040"));
    source->filterMode = FilterMode::Point;
    Blit(*source, *target);
    // Drops the last reference on a thread other than the one that draws. The target already has
    // its picture and must keep it.
    std::thread([&] { source.reset(); }).join();
    EXPECT_THAT(target->ReadBack()->GetPixel(1, 0), IsColor("black"));
}

TEST_F(Textures, ComeBackFromThePoolWithTheirPictureUntilItForgetsThem) {
    auto first = RenderTexture::GetTemporary(4, 4);
    first->Clear(Color::Parse("red"));
    RenderTexture::ReleaseTemporary(first);
    // The second release must have no effect. If the texture entered the pool twice, both requests
    // of this size below would get it.
    RenderTexture::ReleaseTemporary(first);
    Step(2);
    EXPECT_NE(RenderTexture::GetTemporary(4, 5), first);
    EXPECT_EQ(RenderTexture::GetTemporary(4, 4), first);
    EXPECT_NE(RenderTexture::GetTemporary(4, 4), first);
    EXPECT_THAT(first->ReadBack()->GetPixel(0, 0), IsColor("red"));

    RenderTexture::ReleaseTemporary(first);
    // The handle does not keep the texture alive, so once the pool lets go after enough frames, it
    // turns false.
    const Ref<RenderTexture> watched = std::exchange(first, nullptr);
    Step(20);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace qz::test
