#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace qz::engine {
namespace {

using test::IsNear;
using testing::ElementsAre;
using Transforms = test::EngineTest;

Ref<RectTransform> NewRectangle(const Ref<Transform>& parent = nullptr) {
    return GameObject::Create("rectangle", parent)->AddComponent<RectTransform>();
}

TEST(Euler, TurnsAboutZThenXThenYAndReadsBackInOneTurn) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(ToEuler(FromEuler({-30, 400, -1})), IsNear(Vector3(330, 40, 359)));
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vector3(90, 30, 0)));
    EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vector3(0, 270, 0)));
}

TEST_F(Transforms, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    const auto parent = GameObject::Create()->GetTransform();
    parent->SetPositionAndRotation({10, 0, 0}, FromEuler({0, 0, 90}));
    parent->SetLocalScale(Vector3(2));
    const auto child = GameObject::Create()->GetTransform();
    child->SetPosition({10, 4, 0});

    child->SetParent(parent);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(child->LocalEulerAngles(), IsNear(Vector3(0, 0, 270)));
    EXPECT_THAT(child->LossyScale(), IsNear(Vector3(1)));
    parent->SetLocalPosition({});
    EXPECT_THAT(child->Position(), IsNear(Vector3(0, 4, 0)));
    EXPECT_THROW(parent->SetParent(child), ArgumentException);

    child->SetParent(nullptr, false);
    EXPECT_THAT(child->Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(Transforms, ChildrenAndRootsKeepTheOrderThatTheyAreGiven) {
    for (const Ref<Transform>& parent :
         {Ref<Transform>(), GameObject::CreateIn(Scene::Dormant(), "p")->GetTransform()}) {
        std::vector<Ref<Transform>> all;
        for (const char* name : {"a", "b", "c"}) all.push_back(GameObject::Create(name, parent)->GetTransform());
        all[0]->SetSiblingIndex(1);
        all[2]->SetAsFirstSibling();
        EXPECT_THAT((std::array{all[0]->SiblingIndex(), all[1]->SiblingIndex(), all[2]->SiblingIndex()}),
                    ElementsAre(2, 1, 0));
        EXPECT_THROW(all[0]->GetChild(0), ArgumentOutOfRangeException);
    }
}

TEST_F(Transforms, EveryViewOfARectangleStaysConsistent) {
    const auto parent = NewRectangle();
    const auto child = NewRectangle(parent);
    child->SetAnchors({0, 0}, {1, 0});
    child->SetPivot({0, 0});
    child->SetOffsets({10, 5}, {-20, 35});
    parent->SetSizeDelta({200, 100});
    EXPECT_EQ(child->GetRect(), (Rect{0, 0, 170, 30}));
    EXPECT_EQ(child->SizeDelta(), Vector2(-30, 30));
    EXPECT_THAT(child->WorldCorners(),
                ElementsAre(Vector3(-90, -45, 0), Vector3(-90, -15, 0), Vector3(80, -15, 0), Vector3(80, -45, 0)));

    child->SetLocalPosition({-100, -50, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(0, 0));
    const auto corners = child->WorldCorners();
    child->SetParent(NewRectangle());
    EXPECT_EQ(child->WorldCorners(), corners);
}

TEST_F(Transforms, ARectangleTakesOverTheHierarchyOfThePlainTransform) {
    const auto root = GameObject::Create("root");
    const auto middle = GameObject::Create("middle", root->GetTransform());
    const auto leaf = GameObject::Create("leaf", middle->GetTransform());
    middle->GetTransform()->SetLocalPosition({1, 2, 3});
    const auto rectangle = middle->AddComponent<RectTransform>();
    EXPECT_EQ(middle->AddComponent<RectTransform>(), rectangle);
    EXPECT_EQ(GameObject::Find("/root/middle/leaf"), leaf);
    EXPECT_EQ(leaf->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(rectangle->AnchoredPosition(), Vector2(1, 2));
}

}  // namespace
}  // namespace qz::engine
