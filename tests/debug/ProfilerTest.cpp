/*
 * Exercises the profiler tools of the overlay: the scene tree with the tools on its rows, the
 * overdraw view, the cost measurements and the check for changing canvases. These tools work by
 * altering live objects for a while, such as materials, enabled flags, camera targets and alpha
 * values. The tests therefore mostly let a tool act and then check that each object has its former
 * state again, including objects that were off before. The fixture builds the world and the stage
 * first and enters debug mode last.
 */
#include "debug/profiler/CanvasChecker.h"
#include "debug/profiler/ProfilerItems.h"
#include "debug/profiler/SceneProfiler.h"
#include "debug/tree/NodeItems.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/debug/DebugOverlay.h"
#include "tests/support/Screenshot.h"

namespace qz::test {
namespace {

using namespace engine;

std::shared_ptr<Mesh> Quad(Rect area) {
    const auto mesh = New<Mesh>();
    mesh->SetQuad(area, {0, 0, 1, 1}, Color32(255, 255, 255, 255));
    return mesh;
}

/// The overlay over a stage with a small world ("Box" with three children, drawn by a world camera) and two images,
/// one of them switched off.
class Profiler : public DebugOverlay {
protected:
    void SetUp() override {
        DebugOverlay::SetUp();
        const Ref<GameObject> eye = GameObject::Create("WorldCamera");
        worldCamera = eye->AddComponent<Camera>();
        worldCamera->depth = -1;
        worldCamera->cullingMask = 1;
        worldCamera->backgroundColor = Color::Parse("#203040");
        eye->GetTransform()->SetPosition({0, 0, -100});
        box = GameObject::Create("Box");
        material = New<Material>(Shader::Find("Unlit/Texture"));
        material->SetColor("_Color", Color::Parse("#C04020"));
        const Ref<MeshRenderer> renderer = box->AddComponent<MeshRenderer>();
        renderer->mesh = Quad({-10, -10, 20, 20});
        // Both slots share one material, so a count of distinct materials can be told from a count
        // of slots.
        renderer->sharedMaterials = {material, material};
        for (const char* name : {"A", "B", "C"}) GameObject::Create(name, box->GetTransform());
        GameObject::Create("A1", box->GetTransform()->Find("A"));
        shown = AddToStage(R"({"RectTransform": {"sizeDelta": [200, 200]}, "Image": {"color": "#40C040"}})")
                    ->GetComponent<Image>();
        hidden = AddToStage(R"({"RectTransform": {"anchoredPosition": [0, 300], "sizeDelta": [100, 100]},
                                "Image": {"color": "#FFFF00"}})")
                     ->GetComponent<Image>();
        // This image is the probe for restoring: a tool that simply switches everything on again
        // at its end would leave it visible.
        hidden->SetEnabled(false);
        EnterDebugMode();
    }

    // Finds a row by the name of the object it stands for. Rows whose object is gone have no node
    // and are passed over, so null can mean that the row was removed or that its object was
    // destroyed.
    Ref<ProfilerTreeNode> Row(std::string_view name) const {
        for (const Ref<ProfilerTreeNode>& row : GameObject::FindComponents<ProfilerTreeNode>()) {
            if (row->node && row->node->Name() == name) return row;
        }
        return nullptr;
    }

    // The rows of all depths are siblings in one container, and their order there is the order on
    // screen. The result holds every row further down, not just the children of the given one, so
    // callers cut it to the part they need.
    std::vector<std::string> RowsBelow(const Ref<ProfilerTreeNode>& row) const {
        std::vector<std::string> names;
        const Ref<Transform> content = row->GetTransform()->Parent();
        for (int i = row->GetTransform()->SiblingIndex() + 1; i < content->ChildCount(); ++i) {
            const Ref<ProfilerTreeNode> below = content->GetChild(i)->GetGameObject()->GetComponent<ProfilerTreeNode>();
            if (below && below->node) names.push_back(below->node->Name());
        }
        return names;
    }

    // Finds a tool of the given row by its type, searching the row's own panel container, so that
    // the same tool on another row is not picked up.
    template <class T>
    Ref<T> ItemOf(const Ref<ProfilerTreeNode>& row) const {
        return row->panel_container->GetGameObject()->GetComponentInChildren<T>();
    }

    /// Opens the dropdown and taps the option of that text.
    void Choose(const Ref<Dropdown>& dropdown, std::string_view option) {
        user.Tap(dropdown);
        ASSERT_TRUE(dropdown->IsExpanded());
        // The option toggles are taken from the opened list and matched by their label. The return
        // leaves after the first match; reaching the end of the loop is a failure.
        for (const Ref<Toggle>& item : dropdown->List()->GetComponentsInChildren<Toggle>()) {
            if (item->GetGameObject()->GetComponentInChildren<Text>()->GetText() == option) return user.Tap(item);
        }
        FAIL() << "no option " << option;
    }

    // Opening the tree closes the menu, so a test that needs a menu entry afterwards has to call
    // TapSwitch again.
    void OpenTree() {
        TapSwitch();
        user.Tap(Item("场景树"));
        ASSERT_TRUE(ProfilerTreeItem::tree() && ProfilerTreeItem::tree()->ActiveInHierarchy());
        // The menu makes way for the panel, which its column would cover.
        ASSERT_FALSE(InstanceManager::GetModel<DebugModel>()->IsShown);
    }

    Ref<Camera> worldCamera;
    Ref<GameObject> box;
    std::shared_ptr<Material> material;
    Ref<Image> shown;
    Ref<Image> hidden;
};

TEST_F(Profiler, TheTreeExpandsInChildOrderAndItsToolsLeaveThePictureAsItWas) {
    // Drawing is turned on before the first picture, since this test compares rendered pixels.
    RenderPipeline::drawsFrames = true;
    Step();
    const std::vector<Ref<GameObject>> overlayOff = {canvas->GetGameObject()};
    const auto picture = [&] {
        // The overlay is hidden for the shot and shown again afterwards, so its own panels do not
        // count as a difference.
        canvas->GetGameObject()->SetActive(false);
        const auto shot = Screenshot();
        canvas->GetGameObject()->SetActive(true);
        return shot;
    };
    const auto before = picture();

    OpenTree();
    const Ref<ProfilerTreeNode> boxRow = Row("Box");
    ASSERT_TRUE(boxRow);
    user.Tap(boxRow->tog_children);
    const auto first3 = [&](const Ref<ProfilerTreeNode>& row) {
        const std::vector<std::string> below = RowsBelow(row);
        // Limits the result to the rows that exist, so a list of fewer than three gives a failed
        // comparison and not an invalid range.
        return std::vector<std::string>(below.begin(), below.begin() + std::min<std::size_t>(3, below.size()));
    };
    EXPECT_THAT(first3(boxRow), testing::ElementsAre("A", "B", "C"));
    // B is a row at depth 1, and its toggle is indented by 8 although it is hidden for lack of
    // children.
    EXPECT_EQ(Row("B")->tog_children->GetRectTransform()->AnchoredPosition().x, 8);
    // The expand toggle's sign says what a tap on it does; a row of an object without children shows none.
    const auto sign = [](const Ref<ProfilerTreeNode>& row) {
        return row->tog_children->GetComponentInChildren<Text>()->GetText();
    };
    EXPECT_EQ(sign(boxRow), "−");
    EXPECT_EQ(sign(Row("A")), "+");
    EXPECT_FALSE(Row("B")->tog_children->GetGameObject()->ActiveSelf());
    user.Tap(Row("A")->tog_children);
    EXPECT_EQ(sign(Row("A")), "−");
    // A1 comes directly after its parent A and pushes B to third place, so new rows are inserted
    // and not appended.
    EXPECT_THAT(first3(boxRow), testing::ElementsAre("A", "A1", "B"));
    EXPECT_EQ(Row("A1")->depth, 2);

    // The cost test: ten steps, one a frame, each restoring every switch and camera.
    const Ref<TreeItemRenderCap> cost = ItemOf<TreeItemRenderCap>(boxRow);
    ASSERT_TRUE(cost);
    user.Tap(cost->btn_test);
    // One frame more than the ten steps, so that the result is written by then.
    Step(11);
    // Timings vary from run to run and may come out negative, so only the form with three decimals
    // is checked.
    EXPECT_THAT(cost->txt_test->GetText(), testing::MatchesRegex("-?[0-9]+\\.[0-9]{3}"));
    // The camera had no target of its own, so it must end with none and draw to the screen again.
    EXPECT_FALSE(worldCamera->targetTexture);
    EXPECT_FALSE(hidden->Enabled());
    EXPECT_TRUE(shown->Enabled());

    // The shader swap acts on the shared material and "default" gives it back.
    const Ref<TreeItemRenderShader> swap = ItemOf<TreeItemRenderShader>(boxRow);
    ASSERT_TRUE(swap);
    // The shader is remembered here because the swap changes the material object itself, which
    // both slots of the box share.
    const auto shader = material->shader;
    Choose(swap->dop_selector, "Overdraw");
    EXPECT_NE(material->shader, shader);
    Choose(swap->dop_selector, "default");
    EXPECT_EQ(material->shader, shader);

    // The overdraw view counts the one material of the box and the images' default one.
    TapSwitch();
    const Ref<ProfilerItemOverdrawChecker> overdraw = Item("Overdraw")->GetComponent<ProfilerItemOverdrawChecker>();
    user.Tap(overdraw->tog);
    // The box's two slots hold one material, which counts once; the images' default material makes
    // the second.
    EXPECT_EQ(overdraw->text->GetText(), "Overdraw\n2");
    EXPECT_EQ(box->GetComponent<MeshRenderer>()->sharedMaterials[0]->EffectiveQueue(), 2000);
    user.Tap(overdraw->tog);
    EXPECT_EQ(overdraw->text->GetText(), "Overdraw");

    // Collapsing removes every row below, and what was off is off still.
    TapSwitch();
    EXPECT_FALSE(model->IsShown);
    user.Tap(boxRow->tog_children);
    // A1 belongs to the expanded A, so its absence shows that collapsing Box also removes the rows
    // of deeper levels.
    EXPECT_FALSE(Row("A1"));
    EXPECT_FALSE(Row("C"));
    user.Tap(ProfilerTreeItem::tree()->GetTransform()->Find("Close"));
    Step();
    EXPECT_FALSE(hidden->Enabled());
    const auto after = picture();
    int different = 0;
    // Every eighth pixel in both directions is compared, which is enough for the large quad and
    // images and keeps the loop short.
    for (int y = 0; y < before->Height(); y += 8) {
        for (int x = 0; x < before->Width(); x += 8)
            different += before->GetPixel(x, y) != after->GetPixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(different, 0);
}

TEST_F(Profiler, RowsOfGoneObjectsDoNothingAndGreyWhileTheirObjectIsOff) {
    OpenTree();
    const Ref<ProfilerTreeNode> boxRow = Row("Box");
    user.Tap(boxRow->tog_children);
    const Ref<ProfilerTreeNode> b = Row("B");
    user.Tap(b->tog_active);
    EXPECT_FALSE(box->GetTransform()->Find("B")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(b->back->GetColor(), ProfilerTreeNode::inactiveColor);

    // The object goes while its row stays, which is the state that the taps below have to cope
    // with.
    DestroyImmediate(box->GetTransform()->Find("A")->GetGameObject());
    // Row skips rows without a node, so the orphaned one is looked up by its depth and its empty
    // node.
    const Ref<ProfilerTreeNode> a = [&] {
        for (const Ref<ProfilerTreeNode>& row : GameObject::FindComponents<ProfilerTreeNode>()) {
            if (row->depth == 1 && !row->node) return row;
        }
        return Ref<ProfilerTreeNode>();
    }();
    ASSERT_TRUE(a);
    user.Tap(a->tog_children);
    user.Tap(a->tog_active);
    EXPECT_FALSE(a->IsExpanded());
}

TEST_F(Profiler, DefaultGivesEachImageItsOwnMaterialAndSwitch) {
    // Three images, one of them with a Mask. The expected count of 2 from setProperty covers On
    // and Off and leaves the masked one out.
    const Ref<GameObject> holder = AddToStage(R"({"RectTransform": {}, "children": {
        "On": {"RectTransform": {}, "Image": {}}, "Off": {"RectTransform": {}, "Image": {}},
        "Masked": {"RectTransform": {}, "Image": {}, "Mask": {}}}})");
    const Ref<Image> on = holder->GetTransform()->Find("On")->GetGameObject()->GetComponent<Image>();
    const Ref<Image> off = holder->GetTransform()->Find("Off")->GetGameObject()->GetComponent<Image>();
    off->SetEnabled(false);
    const auto own = New<Material>(Shader::Find("UI/Default"));
    on->SetMaterial(own);

    const Ref<GameObject> item = Instantiate(Resources::Load<GameObject>("QZFrame/Debug/ProfilerScenePanel")
                                                 ->GetTransform()
                                                 ->Find("ItemTemplates/ImageMat")
                                                 ->GetGameObject(),
                                             stage->UIList);
    item->SetActive(true);
    const Ref<TreeItemImageMat> selector = item->GetComponent<TreeItemImageMat>();
    const Ref<ProfilerTreeNode> row = MakeObject(R"({"ProfilerTreeNode": {}})")->GetComponent<ProfilerTreeNode>();
    row->node = holder;
    // The selector is used here without the tree, so its row and the row's node are set by hand
    // before the frame after which its options are read.
    selector->_node = row;
    Step();
    ASSERT_EQ(selector->dop_selector->Options().size(), 3u);
    EXPECT_EQ(selector->dop_selector->Options()[1].text, "不渲染");

    // The options are applied in the order 1, 2, 0 without a return to the default in between. The
    // last step only passes if the original flags and materials were remembered before the first
    // change and not overwritten by the second.
    EXPECT_EQ(selector->setProperty(1), 2);
    EXPECT_FALSE(on->Enabled());
    EXPECT_EQ(selector->setProperty(2), 2);
    EXPECT_TRUE(on->Enabled());
    // Option 2 shows the image that was off as well, so going back must restore each image's own
    // flag.
    EXPECT_TRUE(off->Enabled());
    EXPECT_EQ(on->GetMaterial()->Name(), "OverdrawUI");
    EXPECT_EQ(selector->setProperty(0), 0);
    EXPECT_TRUE(on->Enabled());
    EXPECT_FALSE(off->Enabled());
    // The image gets back the very material it had, not a default or an equal copy.
    EXPECT_EQ(on->GetMaterial(), own);
}

TEST_F(Profiler, OverdrawCopiesPerQueueAndLeavesEmptySlotsAndMissingCamerasAlone) {
    TapSwitch();
    const Ref<ProfilerItemOverdrawChecker> overdraw = Item("Overdraw")->GetComponent<ProfilerItemOverdrawChecker>();
    // There is one overdraw material for each queue value, so replaced materials keep their place
    // in the drawing order.
    EXPECT_NE(overdraw->OverdrawMaterial(2000), overdraw->OverdrawMaterial(3000));
    EXPECT_EQ(overdraw->OverdrawMaterial(3000)->renderQueue, 3000);

    const Ref<MeshRenderer> second = GameObject::Create("Second")->AddComponent<MeshRenderer>();
    const auto transparent = New<Material>(Shader::Find("Unlit/Transparent"));
    second->sharedMaterials = {nullptr, transparent};
    // Three distinct materials are counted: the box's, the images' default and the transparent
    // one. The empty slot adds nothing and must stay empty.
    EXPECT_EQ(overdraw->ApplySettings(), 3);
    EXPECT_EQ(second->sharedMaterials[0], nullptr);
    EXPECT_EQ(second->sharedMaterials[1], overdraw->OverdrawMaterial(transparent->EffectiveQueue()));
    EXPECT_EQ(worldCamera->backgroundColor, Color(0, 0, 0, 1));
    // The box is destroyed while its materials are replaced; the revert has to pass over it and
    // still restore the other renderer and the camera.
    DestroyImmediate(box);
    overdraw->revertSettings();
    EXPECT_EQ(second->sharedMaterials[1], transparent);
    EXPECT_EQ(worldCamera->backgroundColor, Color::Parse("#203040"));

    for (const Ref<Camera>& camera : GameObject::FindComponents<Camera>()) DestroyImmediate(camera->GetGameObject());
    // Without the box, two materials remain, and the view must also work with no camera left whose
    // background it could change.
    EXPECT_EQ(overdraw->ApplySettings(), 2);
    overdraw->revertSettings();
}

TEST_F(Profiler, UiCostGivesACameraItsOwnTargetBack) {
    const auto own = New<RenderTexture>(64, 64);
    const Ref<Camera> ui = shown->GetCanvas()->WorldCamera();
    ASSERT_TRUE(ui);
    // The camera gets a target before the measurement, so resetting it to null afterwards would
    // show up as an error.
    ui->targetTexture = own;
    const auto target = New<RenderTexture>(64, 64);
    EXPECT_EQ(SceneProfiler::dumpUI({shown}, target, 2), 0);
    EXPECT_EQ(ui->targetTexture, own);
    EXPECT_FALSE(hidden->Enabled());
    EXPECT_TRUE(box->GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(Profiler, RenderCostLeavesWhatWasOffOffAndTheCameraOnTheScreen) {
    const Ref<MeshRenderer> off = GameObject::Create("Off")->AddComponent<MeshRenderer>();
    off->mesh = Quad({-5, -5, 10, 10});
    off->sharedMaterials = {material};
    off->SetEnabled(false);
    const Ref<Canvas> offCanvas =
        AddToStage(R"({"RectTransform": {}, "Canvas": {"overrideSorting": true}})")->GetComponent<Canvas>();
    offCanvas->SetEnabled(false);
    const auto target = New<RenderTexture>(64, 64);
    const Ref<MeshRenderer> boxRenderer = box->GetComponent<MeshRenderer>();

    std::vector<double> results;
    // Each inner list is one group to measure and yields one result, so two groups give two. The
    // renderer that is off is a group itself, and measuring it must not leave it on.
    SceneProfiler::dumpRenders({{boxRenderer}, {off}}, target, 2, results);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_FALSE(off->Enabled());
    EXPECT_FALSE(offCanvas->Enabled());
    EXPECT_TRUE(boxRenderer->Enabled());
    EXPECT_TRUE(shown->GetCanvas()->Enabled());
    // An empty target means that the camera draws to the screen again.
    EXPECT_FALSE(worldCamera->targetTexture);
}

TEST_F(Profiler, OnlyTheCanvasWhoseGraphicMovedBlinksAndGetsItsAlphaBack) {
    const Ref<GameObject> nested = AddToStage(R"({"RectTransform": {"sizeDelta": [100, 100]},
        "Canvas": {"overrideSorting": true}, "CanvasGroup": {"alpha": 0.5},
        "children": {"Dot": {"RectTransform": {"sizeDelta": [10, 10]}, "Image": {}}}})");
    // The new canvas gets a frame before the check starts, so its creation is not mistaken for a
    // movement.
    Step();
    CanvasChecker& checker = CanvasChecker::Shared();
    checker.enableCanvasCheck(canvas->GetComponent<Canvas>());
    Step(3);
    const auto markerOf = [](const Ref<GameObject>& object) { return object->GetComponent<CanvasTesterImage>(); };
    const Ref<GameObject> stageCanvas = shown->GetCanvas()->GetGameObject();
    // Three quiet frames leave both counters at 0; attaching the markers does not count as a
    // change either.
    EXPECT_EQ(markerOf(nested)->tipUpdate, 0);
    EXPECT_EQ(markerOf(stageCanvas)->tipUpdate, 0);

    nested->GetTransform()->Find("Dot")->SetLocalPosition({5, 0, 0});
    // The alpha of 0.5 differs from both blink values, 1 and 0, so the list shows exactly when the
    // blink starts and when the own value returns.
    std::vector<float> alphas;
    for (int i = 0; i < 7; ++i) {
        Step();
        alphas.push_back(nested->GetComponent<CanvasGroup>()->Alpha());
    }
    // Noticed in the first frame, shown over the next five, and then the canvas's own alpha again.
    EXPECT_THAT(alphas, testing::ElementsAre(0.5f, 1, 0, 1, 0, 1, 0.5f));
    // The stage's canvas contains the nested one, yet a movement inside the nested canvas is not
    // charged to it.
    EXPECT_EQ(markerOf(stageCanvas)->tipUpdate, 0);

    // Switched off in mid-blink.
    nested->GetTransform()->Find("Dot")->SetLocalPosition({9, 0, 0});
    // After two frames the movement has been noticed and the first blink value set, so switching
    // off has to put back 0.5 itself.
    Step(2);
    checker.disableCanvasCheck();
    EXPECT_EQ(nested->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(markerOf(nested));
    // The stage's canvas must end without a CanvasGroup, whereas the nested canvas keeps the one
    // it came with.
    EXPECT_FALSE(stageCanvas->GetComponent<CanvasGroup>());
}

}  // namespace
}  // namespace qz::test
