/*
 * Follows panels from their descriptor through loading to disposal. A panel builds its template,
 * runs its resource, loaded and init steps over several frames, and then notifies its listeners.
 * SlowPanel holds that sequence at the loaded step, so a test can hide or dispose a panel half
 * way. Steps and callbacks write to one journal, whose order the tests compare. The remaining
 * tests cover safe-area adapters, effects, waiting for assets and the screen panel.
 */
#include "engine/ui/text/Text.h"
#include "frame/ui/screen/SafeAreaRootAdapter.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

std::vector<std::string> journal;

/// Its OnLoaded waits until it is let go.
class SlowPanel : public UIPanel {
    QZ_TYPE(SlowPanel, UIPanel, "Test.SlowPanel")

public:
    // Ties the title field to the child called "Title", which the Shop template supplies with a
    // Text.
    static void Describe(TypeBuilder<SlowPanel>& type) {
        type.Field("title", &SlowPanel::title, UIObjectAttribute("Title"));
    }

    // One flag serves all instances, so setting it releases every panel that waits.
    static inline bool letGo = false;
    Ref<Text> title;

    // Runs last of the three steps, after OnLoaded has finished, although it is declared first.
    Routine OnInit() override {
        journal.push_back("init");
        co_return;
    }

protected:
    Routine OnLoadRes() override {
        journal.push_back("resources");
        co_return;
    }
    Routine OnLoaded() override {
        journal.push_back("loaded");
        while (!letGo) co_yield NextFrame();
    }
};

class ParamView : public QZViewBehaviour {
    QZ_TYPE(ParamView, QZViewBehaviour, "Test.ParamView")

protected:
    // Reads the parameter during Awake, so it must have been set on the view before it wakes.
    void Awake() override {
        QZViewBehaviour::Awake();
        journal.push_back("view of " + viewParam.ToString());
    }
};

class PanelTest : public UiTest {
protected:
    // Glow starts active and Spark inactive under the same tag, so that hiding the effects finds
    // one of each.
    PanelTest() {
        content.Add("UI/Shop.template.json", R"({"RectTransform": {}, "children": {"Title": {"Text": {}},
            "Glow": {"tag": "PopEffectHide"}, "Spark": {"tag": "PopEffectHide", "active": false}}})");
    }

    [[nodiscard]] bool AwaitLoad(const Ref<UIPanel>& panel) {
        return StepUntil([&] { return panel->Loaded(); });
    }
    // Asks for activity in the whole hierarchy, so an element below a hidden panel does not count
    // as shown.
    static bool IsShown(const Ref<SceneElement>& element) { return element->GetGameObject()->ActiveInHierarchy(); }

    // The bundle is written with capitals here and in lower case in the handle lookup below, and
    // both lead to the same asset.
    const PanelDescriptor shop{"UI.vessel3d", "Shop", nullptr};
};

TEST_F(PanelTest, BuildsItsContentAndThenRunsItsSteps) {
    const auto panel =
        stage->PanelMgr.AddPanel<SlowPanel>(PanelDescriptor::FromPath("UI/Shop", &TypeOf<ParamView>(), 7));
    panel->AddLoadedNotify([](const auto&, const Ref<GameObject>& built) { journal.push_back(built->Name()); });
    // Without this the panel would wait in its loaded step and never report itself as loaded.
    SlowPanel::letGo = true;
    ASSERT_TRUE(AwaitLoad(panel));

    // The view wakes while the content is being built, before the panel's own steps. The listener
    // is told last and receives the copy of the template.
    EXPECT_THAT(journal, ElementsAre("view of 7", "resources", "loaded", "init", "Shop(Clone)"));
    EXPECT_EQ(panel->Name(), "[SlowPanel] Shop");
    EXPECT_EQ(panel->GetRectTransform()->GetRect().Size(), Vector2(720, 1280));
    EXPECT_TRUE(IsShown(panel->title));
}

TEST_F(PanelTest, EndsAsTheLastOfShowAndHideLeftIt) {
    const Ref<UIPanel> hidden = stage->AddPanel(shop);
    // Both calls come before the content exists, so the panel has to remember the last one and
    // apply it when loading ends.
    hidden->Show();
    hidden->Hide();
    const Ref<UIPanel> shown = stage->AddPanel(shop);
    shown->Hide();
    shown->Show();
    ASSERT_TRUE(AwaitLoad(hidden) && AwaitLoad(shown));
    EXPECT_FALSE(IsShown(hidden));
    EXPECT_TRUE(IsShown(shown));
    hidden->Show();
    EXPECT_TRUE(IsShown(hidden->GetComponentInChildren<Text>()));
}

TEST_F(PanelTest, GoesOnLoadingWhileHiddenButNotOnceDestroyed) {
    const auto hidden = stage->PanelMgr.AddPanel<SlowPanel>(shop);
    const auto destroyed = stage->PanelMgr.AddPanel<SlowPanel>(shop);
    const auto inactive = GameObject::Create();
    inactive->SetActive(false);
    const auto neverActive = PanelManager::ShowPanel<SlowPanel>(shop, inactive);
    // All three panels now wait in their loaded step, even the one whose container was never
    // active.
    ASSERT_TRUE(StepUntil([] { return std::ranges::count(journal, "loaded") == 3; }));
    const auto handle = ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Shop");
    const int holders = handle->RefCount();

    hidden->Hide();
    destroyed->Dispose();
    neverActive->Dispose();
    // Lets the disposals take effect before the waiting step is released.
    Step();
    SlowPanel::letGo = true;
    ASSERT_TRUE(AwaitLoad(hidden));
    Step(2);
    EXPECT_FALSE(IsShown(hidden));
    EXPECT_EQ(std::ranges::count(journal, "init"), 1);
    // The two disposed panels gave back their hold on the template, and the hidden one keeps its
    // own.
    EXPECT_EQ(handle->RefCount(), holders - 2);
}

TEST_F(PanelTest, CountsAsLoadedWithoutItsTemplateAndIgnoresOneThatComesTooLate) {
    const auto load = [&](const PanelManager::Descriptor& descriptor) {
        return PanelManager::ShowPanel(
            descriptor, GameObject::Create(),
            [](const auto&, const Ref<GameObject>& built) { journal.push_back(built ? "content" : "none"); },
            [] { journal.push_back("missing"); });
    };
    // With no descriptor there is nothing to wait for, so the panel is loaded at once. The
    // listener still runs and receives null.
    EXPECT_TRUE(load(std::nullopt)->Loaded());
    ASSERT_TRUE(AwaitLoad(load(PanelDescriptor("ui.vessel3d", "Nothing", nullptr))));
    TakeLogs("Nothing");

    const Ref<UIPanel> late = load(shop);
    late->HasDisposed = true;
    // A second panel with the same template loads to its end, which shows that the template
    // arrived while the first one ignored it.
    ASSERT_TRUE(AwaitLoad(stage->AddPanel(shop)));
    EXPECT_FALSE(late->Loaded());
    EXPECT_EQ(late->GetTransform()->ChildCount(), 0);
    EXPECT_THAT(journal, ElementsAre("missing", "none", "missing", "none"));
}

TEST_F(PanelTest, AdaptsToTheSafeAreaUnlessItIsAPopUp) {
    const PanelDescriptor direct(MakeObject(R"({"RectTransform": {}})"), nullptr);
    const auto adapters = [&](const Ref<Transform>& parent) {
        const auto panel = stage->PanelMgr.AddPanel(direct, PanelManager::CreateContainer("", parent));
        return panel->GetComponentsInChildren<SafeAreaRootAdapter>().size();
    };
    // A panel made from a prefab needs no frames, so its adapters can be counted straight away.
    EXPECT_EQ(adapters(stage->UIList), 1);
    EXPECT_EQ(adapters(stage->PopList), 0);
    EXPECT_EQ(adapters(nullptr), 1);
    // Later panels copy this prefab together with its adapter, and the count must stay at 1
    // instead of rising to 2.
    direct.PanelPrefab->AddComponent<SafeAreaRootAdapter>();
    EXPECT_EQ(adapters(stage->UIList), 1);
}

TEST_F(PanelTest, RestoresExactlyTheEffectsThatItHid) {
    const Ref<UIPanel> panel = stage->AddPanel(shop);
    ASSERT_TRUE(AwaitLoad(panel));
    const auto glow = panel->GetChild("Glow");
    const auto spark = panel->GetChild("Spark");
    const auto outside = MakeObject(R"({"tag": "PopEffectHide"})");

    panel->HidePanelEffect();
    EXPECT_TRUE(IsShown(outside));
    outside->SetActive(false);
    spark->SetActive(true);
    // The second call adds Spark to what was hidden and must not forget Glow, which is already
    // inactive by now.
    panel->HidePanelEffect();
    EXPECT_FALSE(IsShown(glow) || IsShown(spark));

    panel->ShowPanelEffect();
    EXPECT_TRUE(IsShown(glow) && IsShown(spark));
    // The object outside the panel has the same tag but was switched off by the test, so the panel
    // must not bring it back.
    EXPECT_FALSE(IsShown(outside));
}

TEST_F(PanelTest, WaitsForItsHandlesUpToWholeSeconds) {
    const Ref<UIPanel> panel = stage->AddPanel();
    const auto wait = [&](float overTime, std::shared_ptr<LoadedAsset> handle) {
        // A null handle is accepted and does not hold up the wait.
        panel->addToLoadingWaitList(nullptr);
        panel->addToLoadingWaitList(std::move(handle));
        return panel->StartCoroutine(panel->WaitForLoadingOver(overTime));
    };
    const auto pending = New<LoadedAsset>();
    // The limit is cut to whole seconds: 0.5 becomes 0 and ends at once, and 1.9 ends after 1
    // second, between the checks at 0.9 and 1.1. A limit of exactly 0 means no limit.
    EXPECT_FALSE(wait(0.5f, pending)->IsRunning());
    const RoutineHandle limited = wait(1.9f, pending);
    const RoutineHandle unlimited = wait(0, pending);
    StepFor(0.9);
    EXPECT_TRUE(limited->IsRunning());
    StepFor(0.2);
    EXPECT_FALSE(limited->IsRunning());
    EXPECT_TRUE(unlimited->IsRunning());
    pending->SetAsset(New<TextAsset>());
    Step();
    EXPECT_FALSE(unlimited->IsRunning());
}

TEST_F(PanelTest, TheScreenPanelIsReplacedAndStaysAtTheBottom) {
    const Ref<UIPanel> other = stage->AddPanel(shop);
    const Ref<UIPanel> first = stage->PanelMgr.ShowScreenPanel(shop);
    const Ref<UIPanel> second = stage->PanelMgr.ShowScreenPanelByType(shop, TypeOf<SlowPanel>());
    // Text is not a panel type, so the result is null and the screen panel from the line before
    // stays in place.
    EXPECT_FALSE(stage->PanelMgr.ShowScreenPanelByType(shop, TypeOf<Text>()));
    Step();
    EXPECT_FALSE(first);
    // The replacement takes the first place among the children, below a panel that was added
    // before it.
    EXPECT_THAT(stage->UIList->Children(), ElementsAre(second->GetTransform(), other->GetTransform()));

    stage->PanelMgr.ClearAllPanel();
    Step();
    EXPECT_EQ(stage->UIList->ChildCount(), 0);
}

}  // namespace
}  // namespace qz::test
