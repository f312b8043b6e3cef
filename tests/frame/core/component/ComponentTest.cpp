/*
 * Exercises components on plain objects: filling marked fields from children, the object registry,
 * destroy listeners, service lookup and layout presets. Card declares its child paths in Describe,
 * and adding it to an object fills the fields, so a test has to build the children before it adds
 * the component. Every test starts from a root object named "Card".
 */
#include "frame/core/binding/BindObject.h"
#include "frame/core/component/DestroyListener.h"
#include "frame/core/component/QZUIBehaviour.h"
#include "frame/core/object/CmdAttribute.h"
#include "frame/core/object/ObjectRegistor.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/core/scene/TransformExtensions.h"
#include "frame/core/service/Services.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using engine::GameObject;
using engine::RectTransform;
using testing::ElementsAre;

class Card : public QZUIBehaviour, public ICammandProvider {
    QZ_TYPE(Card, QZUIBehaviour, "Test.Card", ICammandProvider)

public:
    static void Describe(TypeBuilder<Card>& type) {
        type.Mark(EnableAttributeBinding());
        type.Mark(ObjectRegistAttribute());
        // The false leaves the bound object inactive, which the first test reads back.
        type.Field("icon", &Card::icon, BindObject("Frame/Icon", false));
        type.Field("listener", &Card::listener, BindObject("Frame"));
        type.Field("frame", &Card::frame, UIObjectAttribute("Frame"));
        // The frames built here have no RectTransform, and this kind of mark then leaves the field
        // none instead of stopping creation.
        type.Field("rectangle", &Card::rectangle, UIObjectAttribute("Frame"));
    }

    Ref<GameObject> icon;
    Ref<DestroyListener> listener;
    Ref<GameObject> frame;
    Ref<RectTransform> rectangle;
};

class IStore : public IService {
    QZ_INTERFACE(IStore, "Test.IStore", IService)
};

class Store : public Object, public IStore {
    QZ_TYPE(Store, Object, "Test.Store", IStore)
};

class BranchStore : public Store {
    QZ_TYPE(BranchStore, Store, "Test.BranchStore")
};

class Components : public test::EngineTest {
protected:
    /// The last object of a new chain of children.
    static Ref<GameObject> Chain(Ref<GameObject> parent, std::initializer_list<const char*> names) {
        for (const char* name : names) parent = GameObject::Create(name, parent->GetTransform());
        return parent;
    }

    Ref<GameObject> root = GameObject::Create("Card");
};

TEST_F(Components, MarkedMembersAreFilledFromChildrenAtAnyDepth) {
    // The path is "Frame/Icon", yet the frame lies below "Body": the start of a path is looked for
    // at any depth.
    const auto icon = Chain(root, {"Body", "Frame", "Icon"});
    const auto card = root->AddComponent<Card>();
    EXPECT_EQ(card->icon, icon);
    EXPECT_FALSE(icon->ActiveSelf());
    // Nothing here adds a DestroyListener to the frame beforehand, yet the field holds one that
    // sits on it.
    EXPECT_EQ(card->listener->GetGameObject(), card->frame);
    EXPECT_TRUE(card->rectangle.IsNone());
}

TEST_F(Components, TheObjectListIsAskedBeforeTheChildren) {
    Chain(root, {"Frame", "Icon"});
    const auto listed = Chain(root, {"Other", "Frame", "Icon"});
    // The list holds a null and an "Icon" under the wrong parent, and both must be passed over,
    // because the whole path has to match. The direct child "Frame/Icon" would match too, but it
    // loses to the listed object.
    root->AddComponent<GameObjectList>()->GameObjectLst = {nullptr, Chain(root, {"Wrong", "Icon"}), listed};
    EXPECT_EQ(root->AddComponent<Card>()->icon, listed);
}

TEST_F(Components, AMissingChildStopsCreationAndIsNamed) {
    // The failure does not reach the caller as an exception; it shows as one log entry that gives
    // the full path.
    root->AddComponent<Card>();
    EXPECT_EQ(TakeLogs("找不到GameObject: Frame/Icon"), 1);
}

TEST_F(Components, AnOldComponentLeavesTheEntryOfItsSuccessorAndReleasesItsList) {
    Chain(root, {"Frame", "Icon"});
    const auto old = root->AddComponent<Card>();
    std::string released;
    old->addActionToReleaseList([&] { released = old->ToString(); });
    // Destroy takes effect only in the next step, so the new card registers while the old one
    // still exists. When the old one goes, it must not take the entry that now belongs to its
    // successor.
    Destroy(old);
    const auto fresh = root->AddComponent<Card>();
    Step();
    EXPECT_EQ(released, "Card[false]");
    EXPECT_EQ(ObjectRegistor::CmdObjsResistor()->GetInstance<Card>("Card"), fresh);
}

TEST_F(Components, NameThemselvesByTheirObjectWhateverBracketsItsNameHolds) {
    for (const char* name : {"Card", "Card(Clone)", "Slot (2)(Clone)"}) {
        root->SetName(name);
        EXPECT_EQ(root->AddComponent<QZBehaviour>()->ToString(), name);
    }
}

TEST_F(Components, DestroyListenersFireAlsoOnAnObjectThatWasNeverActive) {
    // The object is never activated, and the listeners must still run when it is destroyed.
    root->SetActive(false);
    std::vector<int> calls;
    const auto store = New<BranchStore>();
    DestroyListener::ListenerDestroy(root, [&] { calls.push_back(1); });
    // Disposing the returned handle withdraws the callback, so 2 is never recorded.
    DestroyListener::ListenerDestroy(root, [&] { calls.push_back(2); }).Dispose();
    DestroyListener::ListenerDestroy(root, {store.get(), [&] { calls.push_back(3); }});
    DestroyListener::ListenerDestroy(root, [&] { calls.push_back(4); });
    // The third callback is bound to a BranchStore, and clearing by its base class Store removes
    // it too. Callbacks without a target stay, which leaves 1 and 4.
    root->GetComponent<DestroyListener>()->ClearDelegateByTargetType(TypeOf<Store>());
    DestroyImmediate(root);
    EXPECT_THAT(calls, ElementsAre(1, 4));
}

TEST_F(Components, AServiceIsFoundThroughInterfacesAndAClassKeepsItsFirstAnswer) {
    // This empty answer is remembered for Store, so the same question fails again at the end,
    // after a store was added. BranchStore is first asked about after that and is matched through
    // IStore.
    EXPECT_FALSE(Services::GetClassService(TypeOf<Store>()));
    Services::AddService<IStore>(New<Store>());
    EXPECT_THROW(Services::AddService<IStore>(New<Store>()), ArgumentException);
    ASSERT_TRUE(Services::GetService<IStore>());
    EXPECT_EQ(Services::GetClassService(TypeOf<BranchStore>()), Services::GetService<IStore>());
    EXPECT_FALSE(Services::GetClassService(TypeOf<Store>()));
}

TEST_F(Components, PresetsPlaceAnchorsAndPivots) {
    const auto rectangle = root->AddComponent<RectTransform>();
    RectTransformExtensions::SetAnchor(rectangle, AnchorPresets::MiddleRight);
    RectTransformExtensions::SetAnchor(rectangle, AnchorPresets::BottomStretch, 3, 4);
    RectTransformExtensions::SetPivot(rectangle, PivotPresets::TopCenter);
    // The anchor minimum is still that of MiddleRight: the later BottomStretch call shows only in
    // the position (3, 4).
    EXPECT_EQ(rectangle->AnchorMin(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(rectangle->AnchoredPosition(), engine::Vector2(3, 4));
    EXPECT_EQ(rectangle->Pivot(), engine::Vector2(0.5f, 1));
}

}  // namespace
}  // namespace qz
