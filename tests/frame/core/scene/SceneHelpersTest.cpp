/*
 * Builds small object trees and checks how children are found, created, scaled and stretched. The
 * searches take a list of names and a result table; a name that is found moves from the list to
 * the table, so what remains was not found. Some searches also take a list of known objects, which
 * is tried before the tree itself. The transform tests compare world values under a parent that is
 * moved and scaled unevenly, where local and world values differ.
 */
#include "frame/core/scene/TransformExtensions.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneHelpers : public test::EngineTest {
protected:
    static Ref<GameObject> Child(const Ref<GameObject>& parent, const char* name) {
        return GameObject::Create(name, parent->GetTransform());
    }

    Ref<GameObject> root = GameObject::Create("Root");
};

TEST_F(SceneHelpers, ManyNamesAreFoundInOneWalkAndTheFirstMatchWins) {
    const auto a = Child(root, "a");
    const auto early = Child(a, "b");
    // A second b, later in the walk, must not replace the one below a.
    Child(Child(root, "c"), "b");
    const auto path = Child(Child(a, "d"), "e");
    // The path d/e starts below a rather than at the root, so a path may begin at any depth.
    std::vector<std::string> names = {"b", "d/e", "missing", "a"};
    GameObjectExtension::Results results;
    GameObjectExtension::FindTransforms(root->GetTransform(), names, results);
    EXPECT_THAT(names, ElementsAre("missing"));
    EXPECT_EQ(results.At("a"), a);
    EXPECT_EQ(results.At("b"), early);
    EXPECT_EQ(results.At("d/e"), path);
    EXPECT_FALSE(results.Contains("missing"));
}

TEST_F(SceneHelpers, AListedPathNeedsItsAncestorsByName) {
    const auto panel = Child(root, "Panel");
    const auto wrong = Child(Child(root, "Other"), "Ok");
    const auto listed = Child(panel, "Ok");
    const auto deep = Child(Child(root, "Deep"), "Ok");
    // The null entry has to be skipped. The object in front of the listed one has the right name
    // but the parent Other, so it must not match Panel/Ok.
    const std::vector<Ref<GameObject>> list = {nullptr, wrong, listed};
    EXPECT_EQ(GameObjectExtension::FindChildByName(root, "Panel/Ok", list), listed);
    // No listed object has a parent named Deep, so the search goes on through the tree and finds
    // the one that is not listed.
    EXPECT_EQ(GameObjectExtension::FindChildByName(root, "Deep/Ok", list), deep);
    // A path whose first name is that of a root object fails in the list, as the root has no parent.
    EXPECT_EQ(GameObjectExtension::FindChildByName(panel, "Root/Panel/Ok", std::vector{listed}), nullptr);

    std::vector<std::string> names = {"Panel/Ok", "Deep/Ok", "Ok"};
    GameObjectExtension::Results results;
    GameObjectExtension::FindChildByNames(root, names, results, list);
    EXPECT_THAT(names, IsEmpty());
    EXPECT_EQ(results.At("Panel/Ok"), listed);
    EXPECT_EQ(results.At("Deep/Ok"), deep);
    // A plain name asks for no ancestor, so the first object in the list named Ok wins, though a
    // path would reject it.
    EXPECT_EQ(results.At("Ok"), wrong);
}

TEST_F(SceneHelpers, ChildrenAreMadeOncePlacedAndScaledInTheWorld) {
    const auto parent = root->GetTransform();
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalScale({2, 4, 1});
    const auto child = TransformExtensions::GetNewChild(parent, "child");
    EXPECT_EQ(TransformExtensions::GetNewChild(parent, "child"), child);
    // GetNewChild puts the child at the origin of the world although the parent stands at 5.
    // AddNewChild below makes another child of the same name and puts it at the parent's own
    // position.
    EXPECT_EQ(child->GetTransform()->Position(), Vector3(0));
    EXPECT_EQ(TransformExtensions::AddNewChild(parent, "child")->GetTransform()->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(TransformExtensions::GetChilds(parent).size(), 2u);

    // Under the parent's scale of 2, 4, 1 a world scale of 1 needs the local scale 0.5, 0.25, 1,
    // and the 4 asked for below needs 2, 1, 4. The parent must still be the same afterwards.
    TransformExtensions::SetGlobalScale(child->GetTransform(), {1, 1, 1});
    EXPECT_EQ(child->GetTransform()->LossyScale(), Vector3(1));
    TransformExtensions::SetLossyScale(child->GetTransform(), {4, 4, 4});
    EXPECT_EQ(child->GetTransform()->LossyScale(), Vector3(4));
    EXPECT_EQ(child->GetTransform()->Parent(), parent);
}

TEST_F(SceneHelpers, RectanglesStretchOnlyOverAParent) {
    const auto alone = root->AddComponent<RectTransform>();
    alone->SetAnchoredPosition({7, 7});
    // Without a parent there is nothing to stretch over, so the call changes nothing, whereas a
    // null rectangle throws.
    TransformExtension::AnchorToCorners(alone);
    EXPECT_EQ(alone->AnchoredPosition(), Vector2(7, 7));
    EXPECT_THROW(TransformExtension::AnchorToCorners(nullptr), ArgumentNullException);

    const auto inner = Child(root, "inner")->AddComponent<RectTransform>();
    inner->SetSizeDelta({30, 40});
    // Sets the anchors to opposite corners and also clears the size of 30 by 40, which would
    // otherwise remain as an addition to the parent's size.
    TransformExtension::AnchorToCorners(inner);
    EXPECT_EQ(inner->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(inner->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(inner->SizeDelta(), Vector2(0, 0));
}

}  // namespace
}  // namespace qz
