/*
 * Checks the debug reports as text and through the overlay's buttons. The tests build objects or
 * cache entries, call the report functions directly, and compare the indentation, grouping and
 * order. The button tests must call EnterDebugMode and then TapSwitch before they tap, and they
 * judge the result by how many dialogs were added.
 */
#include "debug/DebugActionMgr.h"
#include "debug/reports/DebugReports.h"
#include "engine/ui/controls/Button.h"
#include "frame/assets/cache/AssetCache.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/text/Format.h"
#include "tests/debug/DebugOverlay.h"

namespace qz::test {
namespace {

using namespace engine;

using Reports = DebugOverlay;

TEST_F(Reports, TheHierarchyStopsBelowTheTenthLevelAndMarksInactiveObjects) {
    const Ref<GameObject> root = GameObject::Create("Root");
    Ref<Transform> parent = root->GetTransform();
    // Each turn hangs a new object below the last one, so with the root as level 1 the chain
    // reaches level 11, one deeper than the report prints.
    for (int level = 2; level <= 11; ++level)
        parent = GameObject::Create(Format("L{0}", level), parent)->GetTransform();
    const Ref<GameObject> off = GameObject::Create("Off", root->GetTransform());
    off->SetActive(false);
    GameObject::Create("UnderOff", off->GetTransform());

    // A line is indented by two spaces per level, counted from the 1 passed here: L9 gets 18
    // spaces and L10 gets 20. The (.) after L10 stands in for the children that are left out.
    const std::string text = DebugReports::NodeText(root, 1);
    // Nine levels below the root.
    EXPECT_THAT(text, testing::HasSubstr(std::string(18, ' ') + "L9\n" + std::string(20, ' ') + "L10(.)\n"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("L11")));
    // The mark follows the object's own flag, so UnderOff has none although its parent is switched
    // off.
    EXPECT_THAT(text, testing::HasSubstr("    Off[false]\n      UnderOff\n"));

    const std::string hierarchy = DebugReports::HierarchyText();
    EXPECT_TRUE(hierarchy.starts_with("UI:EmptyStage\n")) << hierarchy;
    EXPECT_THAT(hierarchy, testing::HasSubstr("\n[Persistent]\n  Application\n"));
    EXPECT_THAT(hierarchy, testing::Not(testing::HasSubstr("  DebugCanvas\n")));
}

TEST_F(Reports, TheCacheReportSortsCopiesAndLeavesTheEvictionOrder) {
    EXPECT_EQ(DebugReports::CacheText(), "");

    // Equal counts, loaded assets and plain objects mixed.
    std::vector<std::shared_ptr<IRefObject>> kept;
    for (const char* name : {"zeta", "alpha"}) {
        const auto plain = New<QZObject>();
        plain->SetRefName(name);
        kept.push_back(plain);
    }
    for (const char* name : {"b", "a"}) kept.push_back(New<LoadedAsset>("bundle", name, true));
    const auto busy = New<LoadedAsset>("bundle", "busy", true);
    // The extra reference lifts this entry into the group with count 2, ahead of the four others
    // with count 1.
    busy->Retain();
    kept.push_back(busy);
    for (const auto& entry : kept) ResourceUtil::ResourceCache.AddToCache(Ref<IRefObject>(entry.get()));
    // A copy, so that the list can be compared after the reports have run.
    const auto before = ResourceUtil::ResourceCache.AutoReleaseList;

    const auto sorted = DebugReports::Sorted(before);
    std::vector<std::string> order;
    for (const auto& entry : sorted) {
        const auto* asset = dynamic_cast<const LoadedAsset*>(entry.get());
        order.push_back(asset ? asset->AssetName : entry->RefName());
    }
    // Among equal counts the loaded assets come before the plain objects. The assets stay as they
    // were added, b before a, while the plain ones are put in name order.
    EXPECT_THAT(order, testing::ElementsAre("busy", "b", "a", "alpha", "zeta"));

    EnterDebugMode();
    TapSwitch();
    const int dialogs = PopManager::OfSystem()->GetPoplayoutCount();
    user.Tap(canvas->testShortcut->checkCacheBtn);
    EXPECT_EQ(PopManager::OfSystem()->GetPoplayoutCount(), dialogs + 3);
    EXPECT_EQ(ResourceUtil::ResourceCache.AutoReleaseList, before);

    const std::string text = DebugReports::CacheText();
    EXPECT_TRUE(text.starts_with("【全局缓存池】Count:5 Mem:0K\n\n<ref:2>[")) << text;
    EXPECT_THAT(text, testing::HasSubstr("\n<ref:1>\n"));
}

TEST_F(Reports, TheObjectCheckShowsTheEventCentreAndTheHierarchy) {
    EnterDebugMode();
    TapSwitch();
    const int dialogs = PopManager::OfSystem()->GetPoplayoutCount();
    user.Tap(canvas->testShortcut->checkObjectBtn);
    EXPECT_EQ(PopManager::OfSystem()->GetPoplayoutCount(), dialogs + 2);
}

}  // namespace
}  // namespace qz::test
