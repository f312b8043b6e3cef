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

}  // namespace
}  // namespace qz::engine
