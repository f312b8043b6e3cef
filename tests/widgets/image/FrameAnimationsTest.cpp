#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTest.h"
#include "widgets/image/anim/RenderFadeout.h"
#include "widgets/image/anim/SequenceFrameAnim.h"
#include "widgets/image/anim/UIImageAlphaEffect.h"
#include "widgets/image/anim/UVanim.h"
#include "widgets/text/TextAnimation.h"

namespace qz {
namespace {

using namespace engine;
using FrameAnimations = test::EngineTest;

/// An object showing a quad named "Quad" with the material "Sheet", or another mesh of `vertexCount` vertices named
/// for their number.
Ref<MeshRenderer> AddQuad(int vertexCount = 4) {
    const auto renderer = GameObject::Create("Flame")->AddComponent<MeshRenderer>();
    renderer->mesh = New<Mesh>();
    renderer->mesh->SetName("Quad");
    renderer->mesh->SetQuad({0, 0, 1, 1}, {0, 0, 1, 1}, {255, 255, 255, 255});
    if (vertexCount != 4) {
        std::vector<Vertex> vertices(vertexCount);
        for (int i = 0; i < vertexCount; ++i) vertices[i].uv0 = {i % 2, i / 2 % 2};
        renderer->mesh->Set(vertices, std::vector<std::uint32_t>{0, 1, 2});
        renderer->mesh->SetName("Mesh" + std::to_string(vertexCount));
    }
    const auto material = New<Material>(Shader::Find("Unlit/Texture"));
    material->SetName("Sheet");
    renderer->SetSharedMaterial(material);
    return renderer;
}

Ref<UVanim> AddAnim(const Ref<MeshRenderer>& renderer, int columns, int rows, bool loop) {
    const auto anim = renderer->GetGameObject()->AddComponent<UVanim>();
    anim->uvAnimationTileX = columns;
    anim->uvAnimationTileY = rows;
    anim->framesPerSecond = 4;
    anim->loop = loop;
    return anim;
}

/// Which of its meshes it shows; -1 for another.
int Shown(const Ref<UVanim>& anim) {
    const auto found = std::ranges::find(anim->meshes, anim->meshFilter->mesh);
    return found == anim->meshes.end() ? -1 : static_cast<int>(found - anim->meshes.begin());
}

TEST_F(FrameAnimations, ASheetPlaysItsTilesOnceAndEndsOnAnEmptyFrame) {
    const auto anim = AddAnim(AddQuad(), 2, 2, false);
    EXPECT_FLOAT_EQ(anim->TimeLen(), 1.25f);
    anim->delayTime = 0.5f;
    EXPECT_FLOAT_EQ(anim->TimeLen(), 1.75f);
    anim->delayTime = 0;
    Step();
    ASSERT_EQ(anim->meshes.size(), 5u);
    EXPECT_EQ(anim->meshFilter->mesh->Vertices()[anim->i1].uv0, Vector2(0, 0.5f));
    EXPECT_EQ(anim->meshes[3]->Vertices()[anim->i2].uv0, Vector2(1, 0.5f));
    EXPECT_EQ(anim->meshes[4]->Vertices()[0].uv0, Vector2(2147483648.f));
    EXPECT_TRUE(anim->meshes[4]->Indices().empty());

    // Frames at 0.1, 0.2, 0.3, 0.45, 0.6 and 0.7 s; halves round to even, and frame 3 is never shown.
    std::vector<int> seen;
    for (const double at : {0.1, 0.2, 0.3, 0.45, 0.6, 0.7, 1.5}) {
        Step(1, anim->startTime + at - Time::Scaled());
        seen.push_back(Shown(anim));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 4, 4}));
    EXPECT_FALSE(anim->isPlay);
}

TEST_F(FrameAnimations, ASlowFrameStillEndsTheSheetAndLoopsWrap) {
    const auto once = AddAnim(AddQuad(), 2, 2, false);
    const auto looping = AddAnim(AddQuad(), 2, 2, true);
    Step();
    // One set for both, as their mesh, material and grid agree.
    EXPECT_EQ(once->meshes, looping->meshes);
    Step(1, once->startTime + 1.3 - Time::Scaled());
    EXPECT_EQ(Shown(once), 4);
    EXPECT_FALSE(once->isPlay);
    EXPECT_EQ(Shown(looping), 1);
    Step(1, 0.5);
    EXPECT_EQ(Shown(once), 4);

    // Another grid makes a set of its own; the set goes with its last user.
    const auto wide = AddAnim(AddQuad(), 4, 1, true);
    Step();
    EXPECT_EQ(wide->meshes.size(), 5u);
    EXPECT_NE(wide->meshes[0], once->meshes[0]);
    EXPECT_EQ(UVanim::table().size(), 2u);
    DestroyImmediate(once->GetGameObject());
    EXPECT_EQ(UVanim::table().size(), 2u);
    DestroyImmediate(looping->GetGameObject());
    EXPECT_EQ(UVanim::table().size(), 1u);
}

TEST_F(FrameAnimations, ASheetOnAMeshThatIsNoQuadSaysSo) {
    const auto six = AddAnim(AddQuad(6), 2, 2, true);
    Step();
    EXPECT_EQ(TakeLogs("animTX不能挂载在非quad上！    Flame"), 1);
    EXPECT_EQ(six->meshes.size(), 5u);

    const auto three = AddAnim(AddQuad(3), 2, 2, true);
    Step(3);
    EXPECT_EQ(TakeLogs("animTX不能挂载在非quad上！"), 1);
    EXPECT_TRUE(three->meshes.empty());
}

TEST_F(FrameAnimations, ATextGainsItsSuffixOneCharacterAtATime) {
    const auto text = GameObject::Create("Loading")->AddComponent<Text>();
    text->SetText("Loading");
    text->GetGameObject()->SetActive(false);
    const auto animation = text->GetGameObject()->AddComponent<TextAnimation>();
    animation->AddText = "...";
    Step(1, 1);
    text->GetGameObject()->SetActive(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 60 && shown.size() < 6; ++i) {
        Step(1, 0.1);
        if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
    animation->SetEnabled(false);
    EXPECT_EQ(text->GetText(), "Loading");
}

TEST_F(FrameAnimations, SpritesFollowEachOtherAndRenderersFadeOut) {
    const auto image = GameObject::Create("Frames")->AddComponent<Image>();
    image->GetGameObject()->SetActive(false);
    const auto sequence = image->GetGameObject()->AddComponent<SequenceFrameAnim>();
    for (int i = 1; i <= 3; ++i) sequence->spritesList.push_back(Sprite::Create(New<Texture2D>(i, 1), {0, 0, 1, 1}));
    image->GetGameObject()->SetActive(true);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.3);
        Step(1, 0.3);
        frames.push_back(image->GetSprite()->texture->Width());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
    GameObject::Create("None")->AddComponent<SequenceFrameAnim>();
    EXPECT_EQ(TakeLogs("没有添加序列帧！！！"), 1);

    const auto tinted = AddQuad();
    tinted->SharedMaterial()->SetColor("_TintColor", Color::Parse("red"));
    const auto plain = AddQuad();
    AddQuad()->GetTransform()->SetParent(tinted->GetTransform());
    const auto fade = tinted->GetGameObject()->AddComponent<RenderFadeout>();
    Step();
    ASSERT_EQ(fade->mats.size(), 2u);
    fade->Fadeout(2);
    Step(50, 0.02);
    EXPECT_NEAR(fade->mats[0]->GetColor("_TintColor").a, 0.5f, 1e-4);
    EXPECT_EQ(fade->mats[0]->GetColor("_TintColor").r, 1);
    EXPECT_NEAR(fade->mats[1]->GetColor("_Color").a, 0.5f, 1e-4);
    EXPECT_EQ(plain->SharedMaterial()->GetColor("_Color").a, 1);
}

using AlphaEffects = test::UiTest;

TEST_F(AlphaEffects, AFadeStartsFromThePresentOpacityAndMakesTheImageHittable) {
    const auto object = AddToStage(R"({"RectTransform": {}, "Image": {"raycastTarget": false},
        "UIImageAlphaEffect": {"isExuteInPrefab": false, "_from": 100}})");
    const auto effect = object->GetComponent<UIImageAlphaEffect>();
    Step();
    const auto group = object->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_NEAR(group->Alpha(), 100 / 255.f, 0.01);
    effect->StartFade(1, 255, 0);
    StepFor(0.5);
    // A cubic ease-in from 100: an eighth of the way at half time.
    EXPECT_NEAR(group->Alpha(), (100 + 155 / 8.f) / 255, 0.03);
    EXPECT_FALSE(object->GetComponent<Image>()->raycastTarget);
    StepFor(0.6);
    EXPECT_NEAR(group->Alpha(), 1, 0.01);
    EXPECT_TRUE(object->GetComponent<Image>()->raycastTarget);

    // By itself it fades when it starts, from the opacity it applies when enabled.
    const auto own = AddToStage(R"({"RectTransform": {}, "Image": {}, "UIImageAlphaEffect": {"_time": 0.2}})");
    Step();
    EXPECT_NEAR(own->GetComponent<CanvasGroup>()->Alpha(), 0, 0.02);
    StepFor(0.4);
    EXPECT_NEAR(own->GetComponent<CanvasGroup>()->Alpha(), 128 / 255.f, 0.01);
}

}  // namespace
}  // namespace qz
