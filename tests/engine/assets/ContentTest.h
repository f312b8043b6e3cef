/*
 * Shared base for the content tests: a script whose fields cover the kinds of value that content
 * can set, and a fixture that holds the sources to pack. A test adds sources to the content
 * member, packs them, and reads the results back through CardAt.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {

/// A component with a field of each kind that content can set.
class Card : public engine::Script {
    QZ_TYPE(Card, engine::Script, "Test.Content.Card")

public:
    static void Describe(TypeBuilder<Card>& type) {
        type.Field("title", &Card::title);
        type.Field("cost", &Card::cost);
        type.Field("sprite", &Card::sprite);
        type.Field("material", &Card::material);
        type.Field("target", &Card::target);
        type.Field("part", &Card::part);
        type.Field("others", &Card::others);
    }

    std::string title;
    int cost = 0;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Material> material;
    Ref<engine::GameObject> target;
    Ref<engine::Component> part;
    std::vector<Ref<Card>> others;
    // Empty until Awake has run, which tells a card that never awoke from one that awoke with a
    // cost of 0.
    std::optional<int> costAtAwake;

protected:
    // Notes the cost as seen during Awake, so a field that is set too late shows up.
    void Awake() override { costAtAwake = cost; }
};

class ContentTest : public EngineTest {
protected:
    void Finish(const std::shared_ptr<engine::AsyncOperation>& operation) {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return operation->IsDone(); }));
    }

    static Ref<Card> CardAt(const Ref<engine::GameObject>& root, std::string_view path = "") {
        // The empty path stands for the root itself. Any other path must exist, as the result is
        // used unchecked.
        return root->GetTransform()->Find(path)->GetComponent<Card>();
    }

    TestContent content;
};

}  // namespace qz::test
