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

class SealedBadge final : public Badge, public ISealed {};

using ComponentSearch = test::EngineTest;

std::vector<std::string> Owners(const auto& components) {
    std::vector<std::string> names;
    for (const auto& component : components) names.push_back(component->Name());
    return names;
}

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
    EXPECT_THAT(Owners(root->GetComponentsInChildren(*Type::Find("Test.IBadge"), true)),
                testing::ElementsAre("root", "root", "hidden", "leaf", "shown"));
    EXPECT_THAT(Owners(hidden->GetComponentsInChildren<Badge>()), testing::ElementsAre("hidden", "leaf"));
    EXPECT_EQ(leaf->GetComponentInParent<GoldBadge>()->Name(), "root");
    EXPECT_EQ(leaf->GetComponentInParent<GoldBadge>(true)->Name(), "hidden");
}

TEST_F(ComponentSearch, FindsWhatTheClassIsEvenWhereItsTypeDoesNotSay) {
    const auto object = GameObject::Create("object");
    const auto plain = object->AddComponent<Badge>();
    const auto sealed = object->AddComponent<SealedBadge>();
    const auto gold = object->AddComponent<GoldBadge>();
    // Twice, since the answers for each class are remembered after the first search.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(object->GetComponent<ISealed>(), static_cast<ISealed*>(&*sealed));
        EXPECT_EQ(object->GetComponents<ISealed>().size(), 1u);
        const std::vector<Ref<IBadge>> badges = object->GetComponents<IBadge>();
        ASSERT_EQ(badges.size(), 3u);
        EXPECT_EQ(badges[0], static_cast<IBadge*>(&*plain));
        EXPECT_EQ(badges[1], static_cast<IBadge*>(&*sealed));
        EXPECT_EQ(badges[2], static_cast<IBadge*>(&*gold));
        EXPECT_EQ(object->GetComponents(TypeOf<IBadge>()).size(), 3u);
        EXPECT_EQ(object->GetComponent(TypeOf<Badge>()), Ref<Component>(plain));
    }
}

}  // namespace
}  // namespace qz::engine
