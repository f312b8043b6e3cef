/*
 * Checks how a game object finds its components: by C++ class, by base, by interface and by
 * runtime type. The small badge classes differ in what they tell the type system, so that the
 * tests can set an answer drawn from the registered type against one drawn from the class itself.
 * Each test builds its own objects and compares order, owners and addresses.
 */
#include "tests/support/EngineTest.h"

namespace qz::engine {
namespace {

class IBadge {
    QZ_INTERFACE(IBadge, "Test.IBadge")
};

class Badge : public Behaviour, public IBadge {
    QZ_TYPE(Badge, Behaviour, "Test.Badge", IBadge)
};

class GoldBadge final : public Badge {
    QZ_TYPE(GoldBadge, Badge, "Test.GoldBadge")
};

/// An interface that the type system does not know, on a class without a type of its own.
class ISealed {
public:
    virtual ~ISealed() = default;
};

// Without a QZ_TYPE of its own, the nearest type it inherits is that of Badge, so a search for
// ISealed has to look at the class.
class SealedBadge final : public Badge, public ISealed {};

/// Its component part does not start the object.
class FrontBadge final : public ISealed, public Badge {};

using ComponentSearch = test::EngineTest;

std::vector<std::string> Owners(const auto& components) {
    std::vector<std::string> names;
    for (const auto& component : components) names.push_back(component->Name());
    return names;
}

// The inactive object sits between root and leaf, so it is in the way of searches both down and
// up.
TEST_F(ComponentSearch, FindsByClassBaseInterfaceOrTypeAndPassesOverInactiveObjectsOnlyWhenAsked) {
    const auto root = GameObject::Create("root");
    root->AddComponent<Badge>();
    root->AddComponent<GoldBadge>();
    const auto hidden = GameObject::Create("hidden", root->GetTransform());
    hidden->AddComponent<GoldBadge>();
    const auto leaf = GameObject::Create("leaf", hidden->GetTransform());
    leaf->AddComponent<Badge>();
    hidden->SetActive(false);
    const auto shown = GameObject::Create("shown", root->GetTransform());
    shown->AddComponent<GoldBadge>();

    EXPECT_EQ(root->GetComponents<Badge>().size(), 2u);
    EXPECT_EQ(root->GetComponents<IBadge>().size(), 2u);
    EXPECT_EQ(root->GetComponents(TypeOf<IBadge>()).size(), 2u);
    EXPECT_EQ(root->GetComponent<GoldBadge>(), root->GetComponents<Badge>()[1]);
    EXPECT_THAT(Owners(root->GetComponentsInChildren<GoldBadge>()), testing::ElementsAre("root", "shown"));
    // The order is depth first: leaf comes before shown, although shown is a direct child of root.
    EXPECT_THAT(Owners(root->GetComponentsInChildren(*Type::Find("Test.IBadge"), true)),
                testing::ElementsAre("root", "root", "hidden", "leaf", "shown"));
    // Starting at the inactive object itself still yields it and leaf, whose own flag is on.
    EXPECT_THAT(Owners(hidden->GetComponentsInChildren<Badge>()), testing::ElementsAre("hidden", "leaf"));
    // The search upwards passes over hidden and reaches root; with true it stops at hidden, the
    // nearer one.
    EXPECT_EQ(leaf->GetComponentInParent<GoldBadge>()->Name(), "root");
    EXPECT_EQ(leaf->GetComponentInParent<GoldBadge>(true)->Name(), "hidden");
}

TEST_F(ComponentSearch, FindsWhatTheClassIsEvenWhereItsTypeDoesNotSay) {
    const auto object = GameObject::Create("object");
    const auto plain = object->AddComponent<Badge>();
    const auto sealed = object->AddComponent<SealedBadge>();
    const auto gold = object->AddComponent<GoldBadge>();
    const auto front = object->AddComponent<FrontBadge>();
    // Twice, since the answers for each class are remembered after the first search.
    for (int time = 0; time < 2; ++time) {
        // The cast gives the address of the ISealed part, so a result that points to another part
        // of the object fails here.
        EXPECT_EQ(object->GetComponent<ISealed>(), static_cast<ISealed*>(&*sealed));
        const std::vector<Ref<ISealed>> sealedOnes = object->GetComponents<ISealed>();
        ASSERT_EQ(sealedOnes.size(), 2u);
        EXPECT_EQ(sealedOnes[1], static_cast<ISealed*>(&*front));
        const std::vector<Ref<IBadge>> badges = object->GetComponents<IBadge>();
        ASSERT_EQ(badges.size(), 4u);
        EXPECT_EQ(badges[0], static_cast<IBadge*>(&*plain));
        EXPECT_EQ(badges[1], static_cast<IBadge*>(&*sealed));
        EXPECT_EQ(badges[2], static_cast<IBadge*>(&*gold));
        // In a FrontBadge the ISealed part comes first, so a pointer to the component and one to
        // the whole object differ, and the search has to adjust for it.
        EXPECT_EQ(badges[3], static_cast<IBadge*>(&*front));
        EXPECT_EQ(object->GetComponents<Badge>()[3], static_cast<Badge*>(&*front));
        EXPECT_EQ(object->GetComponents(TypeOf<IBadge>()).size(), 4u);
        EXPECT_EQ(object->GetComponent(TypeOf<Badge>()), Ref<Component>(plain));
    }
}

TEST_F(ComponentSearch, PassesOverComponentsDestroyedThisFrame) {
    const auto object = GameObject::Create("object");
    const auto first = object->AddComponent<GoldBadge>();
    const auto second = object->AddComponent<GoldBadge>();
    DestroyImmediate(first);
    EXPECT_EQ(object->GetComponent<IBadge>(), static_cast<IBadge*>(&*second));
    EXPECT_EQ(object->GetComponents<GoldBadge>().size(), 1u);
    EXPECT_EQ(object->GetComponents(TypeOf<IBadge>()).size(), 1u);
    // Counted because the check in the callback proves nothing if the callback does not run.
    int visited = 0;
    object->ForEachComponent<Badge>([&](Badge& badge) {
        EXPECT_EQ(&badge, &*second);
        ++visited;
    });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace qz::engine
