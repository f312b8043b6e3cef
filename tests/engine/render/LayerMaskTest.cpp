/*
 * Checks the translation between layer names, numbers and masks, and how a package's list of names
 * is merged with the engine's own. A list is applied as a whole: one that is too long or repeats a
 * name throws and leaves the names as they were.
 */
#include "engine/render/LayerMask.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using LayerMaskTest = EngineTest;

TEST_F(LayerMaskTest, APackageNamesItsLayersBesideTheEnginesOwn) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Reflected"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";

    // The empty entries leave layers 0 and 1 alone; only layer 2 gets a name.
    TestContent()
        .Add("Resources/Layers.asset.json", R"({"$type": "LayerNames", "names": ["", "", "Reflected"]})")
        .Install();
    EXPECT_EQ(LayerMask::NameToLayer("Reflected"), 2);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(2), "Reflected");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The unknown name adds no bit, so the mask is 32 + 4 = 36.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Nowhere", "Reflected"}), 1 << 5 | 1 << 2);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(LayerMaskTest, NamesThatDoNotFitAreRefusedWholeAndChangeNothing) {
    const auto tooMany = New<LayerNames>();
    // One more than the 32 layers. "Lost" sits at a valid place and must still not be taken over.
    tooMany->names.assign(33, "");
    tooMany->names[9] = "Lost";
    const auto twice = New<LayerNames>();
    twice->names = {"", "Twin", "", "Twin"};
    const auto clash = New<LayerNames>();
    clash->names = {"", "UI"};
    const std::pair<std::shared_ptr<LayerNames>, const char*> cases[] = {
        {tooMany, "names 33 layers"}, {twice, "two layers the name \"Twin\""}, {clash, "two layers the name \"UI\""}};
    for (const auto& [names, message] : cases) {
        EXPECT_THAT([&] { names->Apply(); }, ThrowsMessage<ArgumentException>(HasSubstr(message)));
    }
    EXPECT_EQ(LayerMask::NameToLayer("Lost"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Twin"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

}  // namespace
}  // namespace qz::test
