/*
 * Tests the packer, both through the test content helper and as the qz-pack program. The first
 * tests read what a pack run writes: catalogue, version files, dependency manifest and bundles.
 * The others check that equal sources give equal bytes, that a mistake is reported with its place
 * and leaves the earlier package alone, and how several source roots and single files combine.
 * Whole output folders are compared as maps from relative path to content.
 */
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Zip.h"
#include "runtime/text/Format.h"
#include "tests/engine/assets/ContentTest.h"
#include "tests/support/ChildProcess.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Packing = ContentTest;

std::map<std::string, Bytes> FilesIn(const std::string& folder) {
    std::map<std::string, Bytes> files;
    // Cuts off the folder and the slash after it, so the folder must be given without a trailing
    // slash. The map also sorts by path, which fixes the order in which differences are found.
    for (const std::string& path : ListFiles(folder, Listing::Recursive))
        files[path.substr(folder.size() + 1)] = ReadFile(path);
    return files;
}

TEST_F(Packing, WritesTheCatalogueAndTheVersionFiles) {
    content.AddImage("Assets/UI/Frame.png", 4, 2)
        .Add("Assets/UI/Note.txt", "hello")
        .Add("package.json", R"({"version": "1.2.0", "versionFile": {"AppStore": "", "ChannelType": "web"}})")
        .Set("resourceVersion", "1.2.3")
        .Install();

    const Bytes bundle = ReadFile(BundlePath("assets/ui.vessel3d"));
    // Version 1.2.3 is written as 1 * 1000000 + 2 * 10000 + 3 * 100 = 1020300. The sizes are those
    // of the content: 4 x 2 pixels of 4 bytes make 32, and "hello" has 5 bytes.
    EXPECT_THAT(
        SplitLines(ReadTextFile(BundlePath("AssetDatabase.manifest"))),
        ElementsAre("Version=1020300", testing::_,
                    Format("assets/ui.vessel3d|{0}|{1}", Crc32(bundle), ToHex(Md5(bundle))), "Frame,32|Note,5"));
    // AppStore has an empty value and gets no line. The names follow the package version, not the
    // resource version.
    EXPECT_EQ(ReadTextFile(folder / "package/Version.ini"),
              "PackageVersionName = 1.2.0\nAssemblyVersionName = 1.2.0\nChannelType = web\n");
    EXPECT_EQ(ReadTextFile(folder / "package/Resource.ini"), "ResourceVersionName = 1.2.3\nBaseVersionName = 1.2.0\n");
    const ZipReader archive(bundle);
    // Equal sizes mean that the entries are stored without compression.
    for (const ZipEntry& entry : archive.Entries()) EXPECT_EQ(entry.compressedSize, entry.size);
}

TEST_F(Packing, TheManifestAnswersIndirectDependenciesEvenInACircle) {
    content.Add("A/One.template.json", R"({"template": "@B/Two"})")
        .Add("B/Two.template.json",
             R"({"Card": {"sprite": "@C/Dot", "target": "@A/Leaf", "material": "@Resources/Plain"}})")
        .Add("A/Leaf.template.json", "{}")
        .Add("Resources/Plain.mat.json", "{}")
        .AddImage("C/Dot.png")
        .Install();

    const auto manifest = OpenPackaged("Android")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    // A needs B, which needs C and leads back to A. The walk must end there and leave out A
    // itself, and the asset under Resources adds no bundle. The name is matched without regard to
    // case.
    EXPECT_THAT(manifest->GetAllDependencies("A.Vessel3D"), UnorderedElementsAre("b.vessel3d", "c.vessel3d"));
    EXPECT_THAT(manifest->GetAllDependencies("c.vessel3d"), ElementsAre());
    // An unknown bundle gives an empty list rather than an error.
    EXPECT_THAT(manifest->GetAllDependencies("unknown"), ElementsAre());
}

TEST_F(Packing, IsReproducibleAndALaterVersionDiffersOnlyWhereItsSourcesDo) {
    content.AddImage("UI/Icons.atlas/A.png").AddImage("UI/Icons.atlas/B.png").Add("Data/Prices.txt", "1");
    content.PackTo(folder / "first");
    // Fills the target with another package first, so leftovers from it would break the
    // comparison.
    TestContent().Add("Stale/File.txt", "x").PackTo(folder / "second");
    // Lets time pass, so that the comparison would notice an output that carries its time of
    // packing.
    StepFor(4);
    content.PackTo(folder / "second");
    const auto first = FilesIn(folder / "first");
    EXPECT_EQ(FilesIn(folder / "second"), first);

    content.Add("Data/Prices.txt", "2").Set("resourceVersion", "1.0.1").PackTo(folder / "second");
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : FilesIn(folder / "second")) {
        // A file that the first package lacks makes at() throw, which fails the test as well.
        if (bytes != first.at(path)) changed.push_back(path);
    }
    // The atlas bundle and Version.ini keep their bytes, since neither their sources nor the
    // package version changed.
    EXPECT_THAT(changed, ElementsAre("AssetBundles/Android/AssetDatabase.manifest",
                                     "AssetBundles/Android/data.vessel3d", "Resource.ini"));
}

TEST_F(Packing, AMistakeNamesItsPlaceAndLeavesTheOldPackage) {
    struct Case {
        const char* path;
        const char* text;
        const char* message;
    };
    // Each row adds one wrong file to sound content and gives a part of the expected message. A
    // bare reference is looked for in the folder of its source, so "@Gone" is reported as
    // "@UI/Gone". A second file clashes even if only the case and the extension differ. A comma is
    // refused in a path; the catalogue uses it between name and size.
    const Case cases[] = {
        {"UI/A.template.json", "{\n\"Card\": }", "UI/A.template.json: parse error at line 2"},
        {"UI/A.scene.json", R"({"Row": {"Card": {"sprite": "@Gone"}}})",
         "UI/A.scene.json: Row.Card.sprite: There is no asset \"@UI/Gone\""},
        {"Resources/A.template.json", R"({"Card": {"sprite": "@UI/Frame"}})", "cannot refer into a bundle"},
        {"UI/A.asset.json", "{}", "$type"},
        {"UI/A.png", "no image", "UI/A.png: "},
        {"UI/Frame.sprite.json", R"({"bordr": [1]})", "Frame.sprite.json: bordr: Sprite has no such field"},
        {"UI/Frame.sprite.json", R"({"sprites": {"A": {"rect": [2, 0, 4, 4]}}})",
         "sprites.A: rect: It reaches outside"},
        {"UI/Fram.sprite.json", "{}", "UI/Fram.sprite.json: There is no image"},
        {"ui/note.bytes", "", "UI/Note.txt already gives"},
        {"UI/A,B.txt", "", "UI/A,B.txt: A path cannot"},
        {"Loose.txt", "", "Loose.txt: It must lie in a folder"},
        {"package.json", R"({"firstScene": "scene/Gone"})", "firstScene: There is no scene"},
        {"package.json", R"({"verison": "2"})", "package.json: verison: There is no such setting"},
    };
    content.AddImage("UI/Frame.png").Add("UI/Note.txt", "").Install();
    const auto before = FilesIn(folder / "package");
    for (const Case& mistake : cases) {
        // Works on a copy, so the mistakes do not add up from row to row.
        EXPECT_THAT([&] { TestContent(content).Add(mistake.path, mistake.text).Install(); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(mistake.message)));
        EXPECT_EQ(FilesIn(folder / "package"), before);
    }
}

TEST_F(Packing, TheProgramMergesRootsAndGeneratedFiles) {
    // The first element fixes the pair type, which lets the others be plain braces.
    for (const auto& [path, text] : {std::pair("shell/Data/A.txt", "shell"),
                                     {"shell/Data/B.txt", "shell"},
                                     {"shell/.hidden", ""},
                                     {"game/Data/B.txt", "game"},
                                     {"built.so", "code"}}) {
        WriteAtomically(folder / path, text);
    }
    const auto run = [&](const char* arguments) {
        // Changes into the test folder first, because the arguments are relative paths.
        return std::system(Format("cd '{0}' && '{1}/qz-pack' {2}", folder.Path(), QZ_BINARY_DIR, arguments).c_str());
    };
    // A later root wins over an earlier one, so B comes from game. The hidden file must be
    // skipped, since a file outside a folder would be an error. The --file option takes the place
    // in the package before the = and the source after it.
    ASSERT_EQ(run("--out package shell game/ --file Data/C.dll.bytes=built.so --set version=3.0.0"), 0);

    std::vector<std::string> texts;
    for (const auto& asset : OpenPackaged("data.vessel3d")->LoadAllAssets())
        texts.push_back(Cast<TextAsset>(asset)->Text());
    EXPECT_THAT(texts, ElementsAre("shell", "game", "code"));
    EXPECT_THAT(ReadTextFile(BundlePath("AssetDatabase.manifest")), testing::StartsWith("Version=3000000\n"));
    // A root that does not exist must end in a failing exit code.
    EXPECT_NE(run("--out package absent"), 0);
}

TEST_F(Packing, AGivenFileThatARootAlsoHasIsRefusedWithBothNamed) {
    for (const auto& [path, text] : {std::pair("game/Art/Sea.txt", "old"), {"new-sea.txt", "new"}})
        WriteAtomically(folder / path, text);
    // Unlike two roots, a root and a --file entry for the same place do not override each other,
    // whichever is given first.
    for (const auto& order : {std::vector<std::string>{"game", "--file", "Art/Sea.txt=new-sea.txt"},
                              std::vector<std::string>{"--file", "Art/Sea.txt=new-sea.txt", "game"}}) {
        // The path is joined by the compiler, so QZ_BINARY_DIR has to be a string literal.
        std::vector<std::string> command{QZ_BINARY_DIR "/qz-pack", "--out", "refused"};
        command.insert(command.end(), order.begin(), order.end());
        ChildProcess packer(command, {.folder = folder.Path()});
        EXPECT_EQ(packer.Wait(), 1);
        EXPECT_THAT(packer.Output(), testing::HasSubstr("Art/Sea.txt is given twice, by "));
        EXPECT_THAT(packer.Output(),
                    testing::AllOf(testing::HasSubstr("--file new-sea.txt"), testing::HasSubstr("game/Art/Sea.txt")));
    }
    // The clash must be found before the output folder is created.
    EXPECT_FALSE(FolderExists(folder / "refused"));
}

}  // namespace
}  // namespace qz::test
