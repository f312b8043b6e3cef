#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"
#include "tests/widgets/image/Shots.h"
#include "widgets/image/clip/MaskEx.h"
#include "widgets/image/clip/PlatformEnabled.h"
#include "widgets/image/clip/SetClipRect.h"
#include "widgets/image/clip/SetSortingLayer.h"
#include "widgets/image/clip/UIDepth.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;

/// A screen of 200 by 200 and an orthographic camera whose view it is, with a canvas in the camera's space at 100
/// in front of it: one unit of the canvas is one pixel.
class Clips : public test::UiTest {
protected:
    void SetUp() override {
        Screen::Get().SetResolution(200, 200);
        UiTest::SetUp();
        rig = MakeObject(R"({"children": {
            "Eye": {"Camera": {"orthographic": true, "orthographicSize": 100, "depth": 50, "backgroundColor": "black"}},
            "Canvas": {"RectTransform": {}, "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "../Eye"}}}})");
        canvas = rig->GetTransform()->Find("Canvas")->GetComponent<Canvas>();
        Step();
    }

    /// A quad wider than the view, drawn with the clipped effect, as a child of `parent`.
    Ref<MeshRenderer> AddEffect(const Ref<Transform>& parent) {
        const auto object = GameObject::Create("Effect", parent);
        object->GetTransform()->SetPosition({0, 0, 100});
        const auto renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = New<Mesh>();
        renderer->mesh->SetQuad({-300, -100, 600, 200}, {0, 0, 1, 1}, {255, 0, 0, 255});
        renderer->SetSharedMaterial(New<Material>(Resources::Load<Shader>("QZFrame/ClipRectEffect")));
        return renderer;
    }

    /// A new last child of the canvas, covering `area` as measured from the canvas's lower left corner.
    template <class T>
    Ref<T> AddOnCanvas(Rect area) {
        return test::AddAt<T>(canvas, area);
    }

    Ref<GameObject> rig;
    Ref<Canvas> canvas;
};

Vector4 ClipOf(const Ref<MeshRenderer>& renderer) {
    return renderer->SharedMaterial()->GetVector("_ClipRect");
}

TEST_F(Clips, MasksClipTheEffectsBelowThemInTheCamerasView) {
    const auto mask = AddOnCanvas<RectMask2dEx>({100, 0, 100, 200});
    const auto effect = AddEffect(mask->GetTransform());
    mask->SetFxClipRect();
    EXPECT_THAT(ClipOf(effect), test::IsNear(Vector4(0, -1, 1, 1)));

    // Resized, it writes again; the effect shows only inside.
    mask->GetRectTransform()->SetOffsets({50, 0}, {200, 200});
    EXPECT_THAT(ClipOf(effect), test::IsNear(Vector4(-0.5f, -1, 1, 1)));
    const auto shot = test::Screenshot(test::ShotPath("clipped-effect.png"));
    EXPECT_THAT(shot->GetPixel(195, 100), test::IsColor("red"));
    EXPECT_THAT(shot->GetPixel(55, 100), test::IsColor("red"));
    EXPECT_THAT(shot->GetPixel(45, 100), test::IsColor("black"));

    // A material without the tag is left alone, as is everything under a canvas without a camera.
    const auto plain = AddEffect(mask->GetTransform());
    plain->SetSharedMaterial(New<Material>(Shader::Find("Unlit/Transparent")));
    mask->SetFxClipRect();
    EXPECT_FALSE(plain->SharedMaterial()->HasProperty("_ClipRect"));
    const auto overlay = MakeObject(R"({"RectTransform": {}, "Canvas": {}, "children": {
        "Mask": {"RectTransform": {"anchorMin": [0.5, 0], "anchorMax": [1, 1]}, "Image": {}, "MaskEx": {}}}})");
    const auto inside = AddEffect(overlay->GetTransform()->Find("Mask"));
    inside->GetComponentInParent<MaskEx>()->SetFxClipRect();
    EXPECT_EQ(ClipOf(inside), Vector4(-1, -1, 1, 1));
}

TEST_F(Clips, AClipRectangleNeedsTheCanvasCamera) {
    const auto clip = test::AddBeside<SetClipRect>(AddOnCanvas<RectTransform>({100, 0, 100, 100}));
    const auto effect = AddEffect(clip->GetTransform());
    clip->SetRect();
    EXPECT_THAT(ClipOf(effect), test::IsNear(Vector4(0, -1, 1, 0)));

    // The given renderers only, or those among the given components.
    const auto other = AddEffect(clip->GetTransform());
    clip->GetRectTransform()->SetOffsets({0, 0}, {100, 100});
    const std::vector<Ref<Component>> components{other, clip->GetTransform()};
    clip->SetRectInChildren(&components);
    EXPECT_THAT(ClipOf(other), test::IsNear(Vector4(-1, -1, 0, 0)));
    EXPECT_THAT(ClipOf(effect), test::IsNear(Vector4(0, -1, 1, 0)));

    const auto overlay = MakeObject(R"({"RectTransform": {}, "Canvas": {}, "children": {
        "Clip": {"RectTransform": {"anchorMin": [0.5, 0], "anchorMax": [1, 1]}, "SetClipRect": {}}}})");
    const auto unclipped = AddEffect(overlay->GetTransform()->Find("Clip"));
    Step();
    unclipped->GetComponentInParent<SetClipRect>()->SetRect();
    EXPECT_EQ(ClipOf(unclipped), Vector4(-1, -1, 1, 1));
}

TEST_F(Clips, SortingLayersAddAtEveryCallWhenAsked) {
    const auto holder = GameObject::Create("Holder", canvas->GetTransform());
    const auto effect = AddEffect(holder->GetTransform());
    effect->sortingOrder = 3;
    effect->GetGameObject()->SetActive(false);
    const auto nested = GameObject::Create("Nested", holder->GetTransform());
    nested->AddComponent<RectTransform>();
    const auto inner = nested->AddComponent<Canvas>();
    const auto sorting = holder->AddComponent<SetSortingLayer>();
    sorting->orderInLayer = 5;
    sorting->addOrderTo = true;
    sorting->sortingLayerName = "Effects";
    Step();
    EXPECT_EQ(effect->sortingOrder, 8);
    EXPECT_EQ(effect->sortingLayerName, "Effects");
    EXPECT_EQ(inner->SortingLayerName(), "Default");
    sorting->SetOrder();
    EXPECT_EQ(effect->sortingOrder, 13);

    sorting->setCanvas = true;
    inner->SetOverrideSorting(true);
    sorting->addOrderTo = false;
    sorting->ResetOrder(2);
    EXPECT_EQ(effect->sortingOrder, 2);
    EXPECT_EQ(inner->SortingOrder(), 2);
    EXPECT_EQ(inner->SortingLayerName(), "Effects");
}

TEST_F(Clips, DepthsOrderTheirRenderersAndGiveTheGraphicItsOwnBack) {
    const auto root = AddOnCanvas<RectTransform>({0, 0, 200, 200});
    std::vector<Ref<Image>> images;
    for (const auto& [name, depth, color] : {std::tuple{"A", 2.f, "red"}, {"B", 1.f, "lime"}, {"C", 3.f, "blue"}}) {
        const auto image = AddOnCanvas<Image>({static_cast<float>(images.size()) * 50, 0, 40, 40});
        image->GetGameObject()->SetName(name);
        image->SetColor(Color::Parse(color));
        const auto order = test::AddBeside<UIDepth>(image);
        order->depth = depth;
        order->root = root->GetTransform();
        images.push_back(image);
        Step();
    }
    std::vector<std::string> names;
    for (const auto& child : root->GetTransform()->Children()) names.push_back(child->GetGameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(UIDepth::UIDepths().size(), 3u);
    EXPECT_THAT(test::Screenshot()->GetPixel(20, 20), test::IsColor("red"));
    EXPECT_TRUE(images[0]->GetComponent<CanvasRenderer>()->Vertices().empty());

    // Without its depth the graphic draws where it stands, through its own renderer.
    DestroyImmediate(images[0]->GetComponent<UIDepth>());
    Step();
    EXPECT_EQ(root->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(UIDepth::UIDepths().size(), 2u);
    EXPECT_EQ(images[0]->GetCanvasRenderer(), images[0]->GetComponent<CanvasRenderer>());
    EXPECT_THAT(test::Screenshot()->GetPixel(20, 20), test::IsColor("red"));
    EXPECT_THAT(test::Screenshot()->GetPixel(70, 20), test::IsColor("lime"));
}

TEST_F(Clips, APlatformSwitchShowsOrHidesItsTarget) {
    const auto target = GameObject::Create("Target");
    const auto both = MakeObject("{}")->AddComponent<PlatformEnabled>();
    both->target = target;
    both->enabledOnIOS = true;
    Step();
    EXPECT_FALSE(target->ActiveSelf());
    // Elsewhere it leaves the target as it is.
    Application::Get().platform = Platform::IOS;
    target->SetActive(true);
    const auto other = MakeObject("{}")->AddComponent<PlatformEnabled>();
    other->target = target;
    Step();
    EXPECT_TRUE(target->ActiveSelf());
    Application::Get().platform = Platform::Android;
}

}  // namespace
}  // namespace qz
