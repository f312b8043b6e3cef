#include "client/config/ConfigUpdateController.h"
#include "client/demo/DemoStage.h"
#include "client/demo/PrefabTool.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/object/QZObject.h"
#include "tests/support/HttpServer.h"
#include "tests/support/UiTest.h"

namespace qz {
namespace {

using namespace engine;

class Demo : public test::UiTest {
protected:
    Demo() { content.Add("UI/Badge.template.json", R"({"RectTransform": {}, "children": {"Star": {}}})"); }

    bool LoadedBadge() const { return ResourceUtil::GetAssetByPathAndName("ui.vessel3d", "Badge") != nullptr; }
};

TEST_F(Demo, ATemplateIsPlacedUnderItsParentAtTheOriginWithTheScale) {
    const auto owner = AddToStage(R"({"RectTransform": {}})")->AddComponent<QZBehaviour>();
    int calls = 0;
    PrefabTool::LoadGameObjectToBehaviour(
        "ui.vessel3d", "Badge", nullptr, [&](const Ref<GameObject>&) { ++calls; }, 1, owner);
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(LoadedBadge());

    const auto parent = AddToStage(R"({"RectTransform": {"localPosition": [5, 6, 0]}})")->GetTransform();
    Ref<GameObject> placed;
    PrefabTool::LoadGameObjectToBehaviour(
        "ui.vessel3d", "Badge", parent, [&](const Ref<GameObject>& instance) { placed = instance; }, 2, owner);
    ASSERT_TRUE(StepUntil([&] { return bool(placed); }));
    EXPECT_EQ(placed->GetTransform()->Parent(), parent);
    EXPECT_EQ(placed->GetTransform()->LocalScale(), Vector3(2));
    EXPECT_EQ(placed->GetTransform()->LocalPosition(), Vector3(0));
    EXPECT_EQ(placed->GetTransform()->LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_NE(placed->GetTransform()->Find("Star"), nullptr);
    EXPECT_TRUE(LoadedBadge());
}

TEST_F(Demo, TheCurrentStageHoldsALoadedTemplateAndNothingIsPlaced) {
    Ref<GameObject> received;
    PrefabTool::LoadGameObjectAssetToCurrentStage("ui.vessel3d", "Badge",
                                                  [&](const Ref<GameObject>& prefab) { received = prefab; });
    ASSERT_TRUE(StepUntil([&] { return bool(received); }));
    EXPECT_EQ(received->Name(), "Badge");
    EXPECT_FALSE(received->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("Badge"), nullptr);
    EXPECT_EQ(GameObject::Find("Badge(Clone)"), nullptr);
    // The handle belongs to the stage, and goes with it.
    EXPECT_TRUE(LoadedBadge());
}

TEST_F(Demo, TheEmptyStageResetsModelsControllersAndTheCachedObjects) {
    const auto before = InstanceManager::GetModel<DemoModel>();
    const auto entry = New<QZObject>();
    ResourceUtil::ResourceCache.AddToCache(entry);
    ASSERT_EQ(entry->RefCount(), 1);
    Enter<EmptyStage>();
    EXPECT_NE(InstanceManager::GetModel<DemoModel>(), before);
    EXPECT_TRUE(entry->IsDisposed());
}

TEST_F(Demo, TheDemoStageProbesThePageAndAConnectionBuildsTheSampleLogin) {
    test::HttpServer server;
    std::atomic<int> probes = 0;
    server.On("/probe", [&](const test::HttpRequest&) {
        ++probes;
        return test::HttpResponse{.body = "up"};
    });
    DemoController::probeUrl = server.Url("/probe");
    DemoController::testUid = 1234;
    DemoController::testToken = std::string(40, 'a');
    const auto stage = Enter<DemoStage>();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->controller, InstanceManager::GetController<DemoController>());
    ASSERT_TRUE(StepUntil([&] { return probes == 1; }));

    std::string body;
    stage->controller->test([&](const std::string& text) { body = text; });
    ASSERT_TRUE(StepUntil([&] { return body == "up"; }));

    stage->controller->onChannelConnectedCallback(nullptr);
    EXPECT_EQ(stage->controller->loginMessage.Dump(),
              R"({"cmd":4097,"uid":1234,"token":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})");
}

TEST_F(Demo, TheViewsPromiseResolvesWithNoneOnceTheConfigurationAndThenTheResourcesAreUpdated) {
    test::HttpServer server;
    server.Serve("/root", {.body = "{}", .fault = test::HttpResponse::Fault::Hang});
    const auto config = InstanceManager::GetModel<ConfigModel>();
    TakeLogs("需要设置服务器环境");
    config->fileServiceUrl = server.Url("/root");
    config->ConfigNameList.clear();
    const auto updates = InstanceManager::GetController<ConfigUpdateController>();
    updates->InitDownloader(nullptr, nullptr, true);

    const auto view = AddToStage(R"({"RectTransform": {}})")->AddComponent<DemoViewBehaviour>();
    std::vector<std::string> outcome;
    view->StarResourceUpdateAndLoad()->Then([&](const Value& data, Promise::ValueHandler next, Promise::ErrorHandler) {
        outcome.push_back(data.IsNone() ? "none" : data.ToString());
        outcome.push_back(updates->isSuccessCompleted() ? "configured" : "not configured");
        next(Value());
    });
    Step(20);
    EXPECT_TRUE(outcome.empty());
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return !outcome.empty(); }));
    EXPECT_THAT(outcome, testing::ElementsAre("none", "configured"));
    // No version record was published, so there is nothing to update.
    EXPECT_EQ(TakeLogs("[ParseUpdateVersion] remote version.versionName is empty"), 1);
}

}  // namespace
}  // namespace qz
