#include <thread>

#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/Blit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

namespace qz::test {
namespace {

using namespace engine;
using Textures = EngineTest;

/// Red grows to the right and green upward.
std::shared_ptr<Texture2D> Gradient(int width, int height, std::uint8_t alpha = 255) {
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.emplace_back(x * 255 / width, y * 255 / height, 40, alpha);
    }
    auto texture = New<Texture2D>(width, height);
    texture->SetPixels(0, 0, width, height, pixels);
    return texture;
}

TEST_F(Textures, SurviveEncodingExactlyAsPngAndCloselyAsJpeg) {
    const auto original = Gradient(61, 47, 90);
    const auto copy = New<Texture2D>();
    copy->Import(original->EncodeToPNG());
    EXPECT_EQ(copy->Width(), 61);
    EXPECT_TRUE(std::ranges::equal(copy->Pixels(), original->Pixels()));

    copy->Import(original->EncodeToJPG(95));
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
    EXPECT_THAT(texture->GetPixel(0, 1), IsColor("red", 0));
    EXPECT_THAT(texture->GetPixel(0, 0), IsColor("#0000FF80", 0));
}

TEST_F(Textures, RejectTruncatedFilesAndSurviveFlippedBits) {
    const auto original = Gradient(16, 16);
    for (const Bytes& file : {original->EncodeToPNG(), original->EncodeToJPG()}) {
        const auto texture = New<Texture2D>(3, 3);
        for (std::size_t length = 0; length < file.size(); ++length) {
            EXPECT_THROW(texture->Import(ByteView(file).first(length)), InvalidDataException) << length;
        }
        EXPECT_EQ(texture->Width(), 3);

        int rejected = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            Bytes damaged = file;
            damaged[i] ^= 0x80 >> i % 8;
            try {
                texture->Import(damaged);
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
    EXPECT_THROW(texture->SetPixels(1, 0, 2, 2, block), ArgumentOutOfRangeException);
    EXPECT_THROW(texture->SetPixels(0, 0, 2, 1, block), ArgumentException);
    EXPECT_THROW(texture->ReadPixels({-1, 0, 2, 2}), ArgumentOutOfRangeException);
}

TEST_F(Textures, ReachTheGpuUnchangedAlsoAfterEditsAndImports) {
    const auto source = Gradient(8, 6, 100);
    const auto target = New<RenderTexture>(8, 6);
    const auto copiesExactly = [&] {
        Blit(*source, *target);
        const auto copy = target->ReadBack();
        return std::ranges::equal(copy->Pixels(), source->Pixels());
    };
    EXPECT_THAT(target->ReadBack()->GetPixel(3, 3), IsColor(Color::Clear(), 0));
    EXPECT_TRUE(copiesExactly());
    for (const int row : {4, 1}) source->SetPixels(2, row, 1, 1, std::array{Color32(1, 2, 3, 4)});
    EXPECT_TRUE(copiesExactly());
    source->Import(Gradient(8, 6, 7)->EncodeToPNG());
    target->Release();
    EXPECT_TRUE(copiesExactly());
    EXPECT_THROW(Blit(*target, *target), ArgumentException);

    RenderTexture::active = target;
    const auto part = New<Texture2D>(3, 3);
    part->ReadPixels({5, 4, 2, 2}, 1, 1);
    EXPECT_EQ(part->GetPixel(2, 1), source->GetPixel(6, 4));
    EXPECT_EQ(part->GetPixel(0, 0), Color32());
}

TEST_F(Textures, AreSampledByTheirFilterModeAndMayBeDroppedOnAnyThread) {
    auto source = New<Texture2D>(2, 1);
    source->SetPixels(0, 0, 2, 1, std::array<Color32, 2>{Color::Black(), Color::White()});
    const auto target = New<RenderTexture>(4, 1);
    Blit(*source, *target);
    EXPECT_THAT(target->ReadBack()->GetPixel(1, 0), IsColor("#404040"));
    source->filterMode = FilterMode::Point;
    Blit(*source, *target);
    std::thread([&] { source.reset(); }).join();
    EXPECT_THAT(target->ReadBack()->GetPixel(1, 0), IsColor("black"));
}

TEST_F(Textures, ComeBackFromThePoolWithTheirPictureUntilItForgetsThem) {
    auto first = RenderTexture::GetTemporary(4, 4);
    first->Clear(Color::Parse("red"));
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);
    Step(2);
    EXPECT_NE(RenderTexture::GetTemporary(4, 5), first);
    EXPECT_EQ(RenderTexture::GetTemporary(4, 4), first);
    EXPECT_NE(RenderTexture::GetTemporary(4, 4), first);
    EXPECT_THAT(first->ReadBack()->GetPixel(0, 0), IsColor("red"));

    RenderTexture::ReleaseTemporary(first);
    const Ref<RenderTexture> watched = std::exchange(first, nullptr);
    Step(20);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace qz::test
