/*
 * Checks the geometry of transforms: Euler angles, changes of parent, the order of siblings, and
 * rectangles placed by anchors and pivot. Most tests set one view of a placement, such as offsets
 * or a local position, and read it back through another. The expected numbers can be worked out by
 * hand from the parent's size, position and turn. Rectangles are built both by calls and from
 * authored text, and copies must land where their originals do.
 */
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"

namespace qz::engine {
namespace {

using test::IsNear;
using test::MakeObject;
using testing::ElementsAre;
using Transforms = test::EngineTest;

Ref<RectTransform> NewRectangle(const Ref<Transform>& parent = nullptr) {
    return GameObject::Create("rectangle", parent)->AddComponent<RectTransform>();
}

TEST(Euler, TurnsAboutZThenXThenYAndReadsBackInOneTurn) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    // The turn about Z takes right to up, the one about X takes up to forward, and the one about Y
    // takes forward back to right. In the reverse order the result would be left.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    // Each angle is brought into the range of one turn: -30 becomes 330, 400 becomes 40 and -1
    // becomes 359.
    EXPECT_THAT(ToEuler(FromEuler({-30, 400, -1})), IsNear(Vector3(330, 40, 359)));
    // At 90 degrees about X, the turns about Y and Z share an axis and cannot be told apart. The
    // reading puts the whole turn in Y and leaves Z at 0.
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vector3(90, 30, 0)));
    EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vector3(0, 270, 0)));
}

// The child is 4 above the parent in the world. Undoing the parent's quarter turn gives (4, 0, 0),
// and undoing its scale of 2 gives the local (2, 0, 0).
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
    // Moving the parent to the origin carries the child along: the local (2, 0, 0), doubled and
    // turned, is (0, 4, 0).
    EXPECT_THAT(child->Position(), IsNear(Vector3(0, 4, 0)));
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), ArgumentException);

    // With false the local values are kept, so the former local position is now the world
    // position.
    child->SetParent(nullptr, false);
    EXPECT_THAT(child->Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(Transforms, ChildrenAndRootsKeepTheOrderThatTheyAreGiven) {
    // Runs once with no parent, where the siblings are scene roots, and once below an object of
    // the dormant scene; both must order alike.
    for (const Ref<Transform>& parent :
         {Ref<Transform>(), GameObject::CreateIn(Scene::Dormant(), "p")->GetTransform()}) {
        std::vector<Ref<Transform>> all;
        for (const char* name : {"a", "b", "c"}) all.push_back(GameObject::Create(name, parent)->GetTransform());
        // From a, b, c this gives b, a, c, and the next call gives c, b, a.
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
    // The anchors span the parent's lower edge, so the width follows the parent and the height
    // does not.
    child->SetAnchors({0, 0}, {1, 0});
    child->SetPivot({0, 0});
    child->SetOffsets({10, 5}, {-20, 35});
    // Set after the child's offsets, so the child has to follow. The parent now runs from (-100,
    // -50) to (100, 50), and the child from -100 + 10 = -90 to 100 - 20 = 80 across, and from -45
    // to -15 upwards.
    parent->SetSizeDelta({200, 100});
    EXPECT_EQ(child->GetRect(), (Rect{0, 0, 170, 30}));
    // The size beyond the anchors' span: 170 - 200 = -30 across, and the full 30 upwards, where
    // both anchors coincide.
    EXPECT_EQ(child->SizeDelta(), Vector2(-30, 30));
    EXPECT_THAT(child->WorldCorners(),
                ElementsAre(Vector3(-90, -45, 0), Vector3(-90, -15, 0), Vector3(80, -15, 0), Vector3(80, -45, 0)));

    // This is the parent's lower left corner, where the anchor for a pivot of (0, 0) lies, so the
    // anchored position becomes zero.
    child->SetLocalPosition({-100, -50, 0});
    EXPECT_EQ(child->AnchoredPosition(), Vector2(0, 0));
    const auto corners = child->WorldCorners();
    child->SetParent(NewRectangle());
    EXPECT_EQ(child->WorldCorners(), corners);
}

TEST_F(Transforms, AnchorsAndPivotPlaceARectangleInItsParent) {
    // A 40 by 20 child of a 400 by 200 parent, whose own rectangle runs from (-200, -100) to (200, 100), or from the
    // origin when its pivot is its lower left corner. The corners are the child's lower left and upper right, in the
    // parent's space.
    struct Case {
        const char* child;
        Vector2 parentPivot;
        Vector2 lowerLeft;
        Vector2 upperRight;
    };
    // In the first case the anchor is the parent's corner (200, 100) and the child's pivot its own
    // upper right corner, so it reaches back 40 by 20 to (160, 80). Without a pivot, as in the
    // third, the child is centred on that corner.
    const Case cases[] = {
        {R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1])", {0.5f, 0.5f}, {160, 80}, {200, 100}},
        {R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-4, -4])",
         {0.5f, 0.5f},
         {156, 76},
         {196, 96}},
        {R"("anchorMin": [1, 1], "anchorMax": [1, 1])", {0.5f, 0.5f}, {180, 90}, {220, 110}},
        {R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 5])",
         {0.5f, 0.5f},
         {-190, -95},
         {-150, -75}},
        {R"("anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5])", {0.5f, 0.5f}, {160, -10}, {200, 10}},
        {R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [8, -6])",
         {0.5f, 0.5f},
         {-192, 74},
         {-152, 94}},
        // Stretched: the size delta is what is left out of the parent's size.
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [-360, -180])",
         {0.5f, 0.5f},
         {160, 80},
         {200, 100}},
        {R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-360, 20])",
         {0.5f, 0.5f},
         {-20, 80},
         {20, 100}},
        // The parent's own pivot moves its rectangle, and so its children, but not their places in it.
        {R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1])", {0, 0}, {360, 180}, {400, 200}},
        {R"("anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 1])", {1, 1}, {-200, -120}, {-160, -100}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.child);
        // Authored in either order, and with the size before the anchors: the result is the same.
        for (const char* layout : {R"({{"RectTransform": {{"sizeDelta": [40, 20], {0}}}}})",
                                   R"({{"RectTransform": {{{0}, "sizeDelta": [40, 20]}}}})"}) {
            std::string child = Format(layout, test.child);
            // A case with its own size delta replaces the layout, which would otherwise name that
            // key twice.
            if (Contains(test.child, "sizeDelta")) child = Format(R"({{"RectTransform": {{{0}}}}})", test.child);
            const auto parent =
                MakeObject(Format(R"({{"RectTransform": {{"sizeDelta": [400, 200], "pivot": [{0}, {1}]}},
                "children": {{"Child": {2}}}}})",
                                  test.parentPivot.x, test.parentPivot.y, child));
            const Ref<RectTransform> placed = parent->GetTransform()->Find("Child")->AsRect();
            const auto corners = placed->LocalCorners();
            // The corners are relative to the child's pivot, so its local position is added to
            // bring them into the parent's space. Index 0 is the lower left and 2 the upper right.
            const Vector3 lowerLeft = placed->LocalPosition() + corners[0];
            const Vector3 upperRight = placed->LocalPosition() + corners[2];
            EXPECT_THAT(Vector2(lowerLeft), IsNear(test.lowerLeft));
            EXPECT_THAT(Vector2(upperRight), IsNear(test.upperRight));
            // A copy into a parent of that size lands in the same place.
            const auto copy = Instantiate(placed->GetGameObject(), parent->GetTransform())->GetTransform()->AsRect();
            EXPECT_THAT(copy->LocalPosition(), IsNear(placed->LocalPosition()));
            EXPECT_EQ(copy->GetRect(), placed->GetRect());
            Destroy(parent);
        }
    }
}

// The middle object has both a parent and a child, so the links in both directions must pass to
// the new transform, along with its position.
TEST_F(Transforms, ARectangleTakesOverTheHierarchyOfThePlainTransform) {
    const auto root = GameObject::Create("root");
    const auto middle = GameObject::Create("middle", root->GetTransform());
    const auto leaf = GameObject::Create("leaf", middle->GetTransform());
    middle->GetTransform()->SetLocalPosition({1, 2, 3});
    const auto rectangle = middle->AddComponent<RectTransform>();
    // A second request returns the rectangle that is already there.
    EXPECT_EQ(middle->AddComponent<RectTransform>(), rectangle);
    EXPECT_EQ(GameObject::Find("/root/middle/leaf"), leaf);
    EXPECT_EQ(leaf->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(rectangle->AnchoredPosition(), Vector2(1, 2));
}

}  // namespace
}  // namespace qz::engine
