/*
 * Checks behaviours that end, hide or merge objects, using small object trees written as JSON. A
 * test builds its tree with MakeObject, moves engine time on with StepFor or Step, and then reads
 * the components or the object handles, which turn false once their object is destroyed. Performer
 * stands in for the graphic setting performer and reaches the engine through a static Instance, so
 * the test that sets it also has to clear it.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"
#include "widgets/render/effects/EffectLifetimes.h"
#include "widgets/render/effects/GraphicLevelBehaviour.h"

namespace qz::test {
namespace {

using namespace engine;
using Effects = EngineTest;

// The default wait is 10 s. The object is re-enabled at 4 s, so 9.9 s later it has existed for
// 13.9 s and is still active only because the count began again. The last 0.2 s brings the new
// wait to 10.1 s.
TEST_F(Effects, AutoDeactiveWaitsItsFullTimeAfterEachEnabling) {
    const auto object = MakeObject(R"({"AutoDeactive": {}})");
    EXPECT_EQ(object->GetComponent<AutoDeactive>()->timeLength, 10);
    StepFor(4);
    object->SetActive(false);
    object->SetActive(true);
    StepFor(9.9);
    EXPECT_TRUE(object->ActiveSelf());
    StepFor(0.2);
    EXPECT_FALSE(object->ActiveSelf());

    // Disabling only the component also starts the wait afresh.
    const auto other = MakeObject(R"({"AutoDeactive": {"timeLength": 2}})");
    const auto component = other->GetComponent<AutoDeactive>();
    StepFor(1.5);
    component->SetEnabled(false);
    component->SetEnabled(true);
    // By now 3.4 s have passed since creation, more than the 2 s wait, but only 1.9 s since the
    // component was enabled again.
    StepFor(1.9);
    EXPECT_TRUE(other->ActiveSelf());
    StepFor(0.2);
    EXPECT_FALSE(other->ActiveSelf());
}

TEST_F(Effects, AnEffectGoesWhenItsTimeIsUpOrAtOnceWhenDeactivated) {
    const auto timed = MakeObject(R"({"FXLifeTime": {"lifeTime": 1}})");
    const auto kept = MakeObject(R"({"FXLifeTime": {"autoDestory": false, "lifeTime": 1}})");
    const auto early = MakeObject(R"({"FXLifeTime": {}})");
    StepFor(0.9);
    EXPECT_TRUE(timed);
    // No step lies between this call and the check, so the destruction has to happen inside
    // SetActive itself.
    early->SetActive(false);
    EXPECT_FALSE(early);
    StepFor(0.2);
    EXPECT_FALSE(timed);
    // Brings the age of the kept object to 21.1 s against a lifeTime of 1, so the timer alone
    // never removes it.
    StepFor(20);
    ASSERT_TRUE(kept);
    // Disabling destroys it whatever autoDestory says.
    kept->GetComponent<FXLifeTime>()->SetEnabled(false);
    EXPECT_FALSE(kept);
    Step();
}

TEST_F(Effects, EffectsUnderADeactivatedOrDestroyedParentGoWithoutHarmToTheRest) {
    const auto parent = MakeObject(R"({"children": {"A": {"FXLifeTime": {}}, "B": {"FXLifeTime": {}}, "C": {}}})");
    const auto kept = parent->GetTransform()->Find("C")->GetGameObject();
    parent->SetActive(false);
    // Both effects leave the child list during the SetActive call above, so the count drops from 3
    // to 1 before any step.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(kept->ActiveInHierarchy());

    // Destroying an effect, or what holds it, disables it on the way out, once.
    const auto nested = MakeObject(R"({"FXLifeTime": {}, "children": {"Inner": {"FXLifeTime": {}}}})");
    // The nested handle is checked only after two steps, so the test does not depend on Destroy
    // acting at once.
    Destroy(nested);
    DestroyImmediate(parent);
    Step(2);
    EXPECT_FALSE(nested);
    EXPECT_FALSE(kept);
}

TEST_F(Effects, MergedMeshesLieInWorldSpaceAndTakeTheFirstMaterial) {
    const auto root = MakeObject(R"({"Transform": {"localPosition": [10, 0, 0]}, "children": {
        "A": {"Transform": {"localPosition": [1, 0, 0]}, "MeshRenderer": {}},
        "B": {"Transform": {"localPosition": [0, 2, 0], "localScale": [2, 2, 2]}, "MeshRenderer": {}},
        "Off": {"active": false, "MeshRenderer": {}}}})");
    const auto quad = New<Mesh>();
    quad->SetQuad({0, 0, 1, 1}, {0, 0, 1, 1}, {255, 255, 255, 255});
    const auto first = New<Material>(Shader::Find("UI/Default"));
    const auto second = New<Material>(Shader::Find("UI/Default"));
    const auto a = root->GetTransform()->Find("A")->GetGameObject();
    const auto b = root->GetTransform()->Find("B")->GetGameObject();
    const auto off = root->GetTransform()->Find("Off")->GetGameObject();
    for (const auto& [object, material] : {std::pair{a, first}, std::pair{b, second}, std::pair{off, second}}) {
        const auto renderer = object->GetComponent<MeshRenderer>();
        renderer->mesh = quad;
        renderer->SetSharedMaterial(material);
    }
    // Gives B two materials, second and first, so the merged list of exactly one shows that
    // further materials are dropped.
    b->GetComponent<MeshRenderer>()->sharedMaterials.push_back(first);
    const auto combine = root->AddComponent<CombineChildrenMeshes>();
    Step();

    const auto merged = combine->combineGameObj;
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Name(), "combineGameObj");
    // The merged vertices are already in world space; under the root they would be shifted by its
    // 10 units a second time.
    EXPECT_FALSE(merged->GetTransform()->Parent());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());
    const auto renderer = merged->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterials, std::vector<std::shared_ptr<Material>>{first});
    // Two quads of 4 vertices and 6 indices each. The inactive child would have made it 12 and 18.
    ASSERT_EQ(renderer->mesh->Vertices().size(), 8u);
    ASSERT_EQ(renderer->mesh->Indices().size(), 12u);
    // A covers x 11 to 12 and y 0 to 1; B, doubled in size, covers x 10 to 12 and y 2 to 4. The
    // bounds are the union of both.
    EXPECT_THAT(renderer->mesh->GetBounds().Min(), IsNear(Vector3(10, 0, 0)));
    EXPECT_THAT(renderer->mesh->GetBounds().Max(), IsNear(Vector3(12, 4, 0)));
    // The second quad's indices start at position 6 and must be raised by the first quad's 4
    // vertices, or they would draw the first quad again.
    EXPECT_GE(renderer->mesh->Indices()[6], 4u);
}

class Performer : public GraphicSettingPerformerBase {
    QZ_TYPE(Performer, GraphicSettingPerformerBase, "Test.Performer")

public:
    // Records the level of each query in order, so a test can check both how often it was asked
    // and with which value.
    bool QueryActivityByGraphicLevel(GraphicLevelBehaviour& behaviour) override {
        levels.push_back(behaviour.glLevel);
        return answer;
    }

    bool answer = true;
    std::vector<int> levels;
};

TEST_F(Effects, AGraphicLevelObjectIsInactiveAfterCreationWhateverThePerformerSays) {
    EXPECT_FALSE(MakeObject(R"({"GraphicLevelBehaviour": {}})")->ActiveSelf());

    const auto performer = New<Performer>();
    GraphicSettingPerformerBase::Instance = performer;
    const auto allowed = MakeObject(R"({"GraphicLevelBehaviour": {"glLevel": 1}})");
    performer->answer = false;
    const auto refused = MakeObject(R"({"GraphicLevelBehaviour": {"_bVisible": false}})");
    // One query for each object, the second with the default level 3.
    EXPECT_EQ(performer->levels, (std::vector<int>{1, 3}));
    EXPECT_FALSE(allowed->ActiveSelf());
    EXPECT_FALSE(refused->ActiveSelf());
    EXPECT_FALSE(refused->GetComponent<GraphicLevelBehaviour>()->BVisible());

    // Once the performer shows it, it stays.
    allowed->SetActive(true);
    Step(2);
    EXPECT_TRUE(allowed->ActiveSelf());
    // Still two queries: activating the object by hand does not ask the performer again.
    EXPECT_EQ(performer->levels.size(), 2u);
    // The instance is static and would otherwise carry this performer into later tests.
    GraphicSettingPerformerBase::Instance = nullptr;
}

}  // namespace
}  // namespace qz::test
