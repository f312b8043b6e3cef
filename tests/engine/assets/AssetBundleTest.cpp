/*
 * Tests how packed bundles open, look up assets, load in the background and cope with damage. Most
 * tests install sources through the content member, open the packed result and compare the loaded
 * objects. Asynchronous requests are either driven frame by frame with Finish or completed on the
 * spot by asking for their result. The damage tests feed in many broken variants and count log
 * entries against loaded assets, so that none passes unnoticed. Recipe and Kitchen exist to show
 * on which thread a referenced asset is imported.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/format/BundleIndex.h"
#include "engine/platform/MainThread.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Zip.h"
#include "tests/engine/assets/ContentTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Recipe : public Asset {
    QZ_TYPE(Recipe, Asset, "Test.Content.Recipe")

public:
    static void Describe(TypeBuilder<Recipe>& type) { type.Mark(ImportedFrom{".recipe"}); }
    // The bytes do not matter here; what is kept is whether the import ran away from the main
    // thread.
    void Import(ByteView) override { importedOnWorker = !MainThread::IsCurrent(); }

    bool importedOnWorker = false;
};

class Kitchen : public Script {
    QZ_TYPE(Kitchen, Script, "Test.Content.Kitchen")

public:
    static void Describe(TypeBuilder<Kitchen>& type) { type.Field("recipe", &Kitchen::recipe); }

    // Refers to a Recipe, so loading a template with this script also has to load one from another
    // bundle.
    std::shared_ptr<Recipe> recipe;
};

std::vector<std::string> Names(const LoadedObjects& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object->Name() + ":" + object->GetType().Name());
    return names;
}

/// Every shortening of the bytes, and a flipped bit in each of them.
std::vector<Bytes> Damaged(const Bytes& bytes) {
    std::vector<Bytes> variants;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Lengths run from 0 to one below the full size, so the sound original is not among the
        // variants.
        variants.emplace_back(bytes.begin(), bytes.begin() + i);
        // The bit moves along with the byte: byte 10, for example, has bit 2 flipped. For n bytes
        // the result holds 2n variants.
        variants.emplace_back(bytes)[i] ^= 1 << i % 8;
    }
    return variants;
}

using Bundles = ContentTest;

TEST_F(Bundles, OneNameCarriesSeveralTypesAndALiveAssetLoadsAsTheSameObject) {
    // A zero and a byte that is not valid UTF-8 show that the content passes through without text
    // conversion.
    const Bytes code{0, 255, 1};
    content.AddImage("Assets/UI/Shop.png", 6, 4)
        .Add("Assets/UI/Shop.json", "\xEF\xBB\xBF[\"@not a reference\"]")
        .Add("Assets/UI/Game.Hotfix.dll.bytes", code)
        .Add("Assets/UI/Shop.scene.json", "{}")
        .Install();
    const auto bundle = OpenPackaged("assets/ui.vessel3d");

    // Lookup ignores case, and the requested type picks among the assets that share a name. The
    // one image answers both as a sprite and as the texture which that sprite uses.
    const auto sprite = bundle->LoadAsset<Sprite>("SHOP");
    EXPECT_EQ(sprite->texture, bundle->LoadAsset<Texture>("shop"));
    EXPECT_EQ(sprite->rect.Size(), Vector2(6, 4));
    // The byte order mark is removed, and a string that begins with @ stays text in a plain JSON
    // file.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Shop")->Text(), "[\"@not a reference\"]");
    // Only the last extension is cut off, so ".dll" remains part of the name.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Game.Hotfix.dll")->GetBytes(), code);
    // The scene of the same name is not offered as a GameObject.
    EXPECT_FALSE(bundle->LoadAsset<GameObject>("Shop"));
    EXPECT_FALSE(bundle->LoadAsset("Shop.png"));
    EXPECT_THAT(Names(bundle->LoadAllAssets(TypeOf<TextAsset>())),
                ElementsAre("Game.Hotfix.dll:TextAsset", "Shop:TextAsset"));
    // Texture, sprite and two text assets; the scene is not counted.
    EXPECT_EQ(bundle->LoadAllAssets().size(), 4u);
}

TEST_F(Bundles, ASideFileSetsBordersAndCutsSubSprites) {
    content.AddImage("UI/Sheet.png", 8, 4)
        .Add("UI/Sheet.sprite.json", R"({"border": [1, 2, 3, 1], "filterMode": "Point",
            "sprites": {"Left": {"rect": [0, 0, 4, 4]}, "Right": {"rect": [4, 0, 4, 4], "pivot": [0, 1]}}})")
        .Install();
    const auto bundle = OpenPackaged("ui.vessel3d");

    // The texture and the whole sprite come first, then the cut sprites. The atlas under the
    // sheet's own name appears because the side file lists sub-sprites.
    EXPECT_THAT(Names(bundle->LoadAssetWithSubAssets("sheet")),
                ElementsAre("Sheet:Texture2D", "Sheet:Sprite", "Left:Sprite", "Right:Sprite", "Sheet:SpriteAtlas"));
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Sheet")->border, Vector4(1, 2, 3, 1));
    const auto right = bundle->LoadAsset<SpriteAtlas>("Sheet")->GetSprite("right");
    EXPECT_EQ(right->rect.x, 4);
    EXPECT_EQ(right->pivot, Vector2(0, 1));
    EXPECT_EQ(right->texture->filterMode, FilterMode::Point);
    // The part after # picks a sub-sprite, and the reference yields the same live object as the
    // atlas does.
    EXPECT_EQ(CardAt(MakeObject(R"({"Card": {"sprite": "@UI/Sheet#Right"}})"))->sprite, right);
}

TEST_F(Bundles, AnAtlasFolderBecomesOneTextureWhoseSpritesDoNotTouch) {
    // A colour of its own for each image makes a pixel from a neighbour visible.
    const auto colorOf = [](int i) { return Color32{static_cast<std::uint8_t>(i), 9, 9, 255}; };
    // Sizes run from 3 x 30 to 42 x 11 (39 / 2 is 19), so the images cannot be laid out as a plain
    // grid of equal cells.
    for (int i = 0; i < 40; ++i)
        content.AddImage("UI/Icons.atlas/" + std::to_string(i) + ".png", 3 + i, 30 - i / 2, colorOf(i));
    content.Add("UI/Icons.atlas/7.sprite.json", R"({"border": [2, 2, 2, 2]})").Install();
    const auto atlas = OpenPackaged("ui.vessel3d")->LoadAsset<SpriteAtlas>("Icons");

    for (int i = 0; i < 40; ++i) {
        const auto sprite = atlas->GetSprite(std::to_string(i));
        EXPECT_EQ(sprite->texture, atlas->sprites[0]->texture);
        EXPECT_EQ(sprite->rect.Size(), Vector2(3 + i, 30 - i / 2));
        EXPECT_EQ(sprite->border.x, i == 7 ? 2 : 0);
        const Vector2Int min = sprite->rect.Min();
        const Vector2Int max = sprite->rect.Max();
        // Runs from one pixel before the sprite to one after it, since max already lies outside.
        // This rim must repeat the sprite's own colour, or filtering at the edge would blend in
        // another image.
        for (int y = min.y - 1; y <= max.y; ++y) {
            for (int x = min.x - 1; x <= max.x; ++x) ASSERT_EQ(sprite->texture->GetPixel(x, y), colorOf(i));
        }
    }
}

TEST_F(Bundles, AnOpenBundleOutlivesItsFileAndItsAssetsOutliveIt) {
    content.Add("Data/A.txt", "old a").Add("Data/B.txt", "old b").Add("Data/C.txt", "old c").Install();
    const auto first = OpenPackaged("data.vessel3d");
    const auto again = OpenPackaged("data.vessel3d");
    // Replaces the file while two bundles on it are open; both must go on reading the old content.
    content.Add("Data/A.txt", "the new a").Add("Data/B.txt", "the new b").Install();

    const auto taken = first->LoadAsset<TextAsset>("A");
    const auto underWay = first->LoadAssetAsync("B");
    // Closed with B still loading: that request must yet deliver, while new loads from this bundle
    // throw.
    first->Close();
    EXPECT_EQ(taken->Text(), "old a");
    EXPECT_EQ(underWay->GetAsset<TextAsset>()->Text(), "old b");
    EXPECT_THROW(first->LoadAsset("C"), InvalidOperationException);
    // The second opening is independent of the first and stays usable after that one is closed.
    EXPECT_EQ(again->LoadAsset<TextAsset>("B")->Text(), "old b");
    EXPECT_EQ(OpenPackaged("data.vessel3d")->LoadAsset<TextAsset>("A")->Text(), "the new a");
}

TEST_F(Bundles, AMissingOrMismatchingFileGivesNone) {
    content.Add("Data/A.txt", "a").Install();
    const std::string path = BundlePath("data.vessel3d");
    const std::uint32_t crc = Crc32(ReadFile(path));

    EXPECT_TRUE(AssetBundle::Open(path, crc));
    EXPECT_TRUE(AssetBundle::OpenAsync(path, crc)->GetBundle());
    EXPECT_FALSE(AssetBundle::Open(path, crc + 1));
    EXPECT_FALSE(AssetBundle::OpenAsync(path, crc + 1)->GetBundle());
    EXPECT_FALSE(AssetBundle::OpenFromMemory(ReadFile(path), crc + 1));
    // One entry for each of the three mismatches; a wrong checksum gives no bundle and no
    // exception.
    EXPECT_EQ(TakeLogs("Its CRC is"), 3);
    EXPECT_FALSE(AssetBundle::Open(path + "x"));
    // A folder in place of a file fails in the same way as a path that does not exist.
    EXPECT_FALSE(AssetBundle::OpenAsync(folder.Path())->GetBundle());
    EXPECT_EQ(TakeLogs("Cannot open the bundle"), 2);
}

TEST_F(Bundles, AsynchronousLoadsDecodeWhatTheyNeedOnWorkersAndEndInALaterFrame) {
    content.Add("Food/Soup.recipe", "water")
        .Add("UI/Home.template.json", R"({"Kitchen": {"recipe": "@Food/Soup"}})")
        .Install();
    // The result is not kept, yet the bundle stays open, and the reference to Soup below relies on
    // that.
    OpenPackaged("food.vessel3d");
    const auto opening = AssetBundle::OpenAsync(BundlePath("ui.vessel3d"));
    EXPECT_FALSE(opening->IsDone());
    Finish(opening);
    const auto bundle = opening->GetBundle();

    const auto one = bundle->LoadAssetAsync("Home", TypeOf<GameObject>());
    // Overlaps with the request above for the same asset; both must end with one shared object.
    const auto all = bundle->LoadAllAssetsAsync();
    bool endedOnMainThread = false;
    one->OnCompleted([&] { endedOnMainThread = MainThread::IsCurrent(); });
    EXPECT_LT(one->Progress(), 1);
    Finish(one);
    Finish(all);
    EXPECT_TRUE(endedOnMainThread);
    EXPECT_EQ(one->Progress(), 1);
    EXPECT_TRUE(one->GetAsset<GameObject>()->GetComponent<Kitchen>()->recipe->importedOnWorker);
    EXPECT_THAT(all->GetAllAssets(), ElementsAre(one->GetAsset()));

    for (const char* name : {"Home", "Absent"}) {
        const auto request = bundle->LoadAssetAsync(name);
        EXPECT_FALSE(request->IsDone());
        // Asking for the asset completes the request without a frame in between, even if the asset
        // is already alive or does not exist.
        EXPECT_EQ(request->GetAsset(), bundle->LoadAsset(name));
        EXPECT_TRUE(request->IsDone());
    }
}

TEST_F(Bundles, ADamagedBundleGivesAnErrorOrItsTrueContent) {
    content.AddImage("UI/Frame.png")
        .Add("UI/Shop.template.json", R"({"Card": {"cost": 12, "sprite": "@Frame"}})")
        .Install();
    // Thousands of expected errors would otherwise flood the output.
    Console::SetEcho(false);
    const std::vector<Bytes> variants = Damaged(ReadFile(BundlePath("ui.vessel3d")));
    std::size_t refused = 0;
    for (const Bytes& variant : variants) {
        const auto bundle = AssetBundle::OpenFromMemory(variant);
        // Damage may show on opening or only on loading, and either way there is no shop.
        const auto shop = bundle ? bundle->LoadAssetAsync("Shop")->GetAsset<GameObject>() : nullptr;
        // Taking the log in each round keeps the count exact: one error if the shop is missing,
        // none if it loaded.
        ASSERT_EQ(TakeLogs("ContentException"), shop ? 0 : 1);
        refused += !shop;
        if (shop) {
            ASSERT_EQ(CardAt(shop)->cost, 12);
            ASSERT_EQ(CardAt(shop)->sprite->texture->GetPixel(3, 3), (Color32{255, 255, 255, 255}));
        }
        if (bundle) bundle->Close();
    }
    // The rest hit dates, attributes and the like, which nothing reads.
    EXPECT_GT(refused, variants.size() * 3 / 4);
}

TEST_F(Bundles, DamagedTemplatesAndImagesInASoundArchiveGiveErrors) {
    Console::SetEcho(false);
    const auto image = New<Texture2D>(5, 5);
    const Bytes text =
        ToBytes(R"({"Card": {"cost": 1, "others": ["A"]}, "children": {"A": {"layer": 2, "Card": [{}]}}})");
    const std::pair<const char*, Bytes> sources[] = {{"Engine.GameObject", text},
                                                     {"Engine.Texture2D", image->EncodeToPNG()},
                                                     {"Engine.Texture2D", image->EncodeToJPG()}};
    for (const auto& [type, source] : sources) {
        const std::vector<Bytes> variants = Damaged(source);
        BundleIndex index("damaged");
        for (std::size_t i = 0; i < variants.size(); ++i) {
            const std::string name = std::to_string(i);
            // Each variant becomes an asset of its own, named by its number, which is also the
            // name of its archive entry.
            index.Add({.owner = name, .name = name, .type = type, .source = name, .isStored = true});
        }
        ZipWriter archive(folder / "damaged");
        archive.Add(BundleIndex::kFileName, AsBytes(index.ToString()), {});
        // The archive is written around the damaged bytes, so its own checksums match and the
        // damage reaches the decoders.
        for (std::size_t i = 0; i < variants.size(); ++i) archive.Add(std::to_string(i), variants[i], {});
        archive.Finish();

        const std::size_t loaded = AssetBundle::Open(folder / "damaged")->LoadAllAssetsAsync()->GetAllAssets().size();
        // Each variant must end up as either an asset or an error; a crash or a silent loss would
        // break the sum.
        EXPECT_EQ(loaded + TakeLogs("ContentException"), variants.size());
        // Some flips still leave valid data, such as another digit in the JSON, so a few variants
        // may load.
        EXPECT_LT(loaded, variants.size() / 2) << type;
    }
}

}  // namespace
}  // namespace qz::test
