/*
 * Drives an integer list through edits and compares what its observers heard with literal strings.
 * The list starts as {1, 2, 3}, with one recorder on the CollectionChangedArgs property and one on
 * the collection-changed event, and Describe turns each change into text. The two records agree
 * for single edits but differ for batches. A one-shot action runs ahead of the property recorder,
 * so a test can throw or edit the list in the middle of a report.
 */
#include "frame/ui/ObservableList.h"

#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using ::testing::ElementsAre;

// The action's number indexes kActions, so the names must follow the enum's order. All items of
// one change print the same starting index.
std::string Describe(const NotifyCollectionChangedEventArgs& change) {
    constexpr const char* kActions[] = {"Add", "Remove", "Replace", "Move", "Reset"};
    std::string text = kActions[static_cast<int>(change.Action)];
    for (const Value& item : change.OldItems) text += Format(" -{0}@{1}", item, change.OldStartingIndex);
    for (const Value& item : change.NewItems) text += Format(" +{0}@{1}", item, change.NewStartingIndex);
    return text;
}

class ObservableListTest : public test::EngineTest {
protected:
    void SetUp() override {
        list->ObserveProperty("CollectionChangedArgs", [this] {
            // The exchange disarms the action before it runs, so an edit made inside it cannot
            // start it again and a throw does not leave it armed.
            if (const Action act = std::exchange(once, nullptr)) act();
        });
        list->ObserveProperty("CollectionChangedArgs",
                              [this] { observed.push_back(Describe(list->CollectionChangedArgs())); });
        list->AddCollectionChanged([this](Object&, const auto& change) { steps.push_back(Describe(change)); });
    }
    std::vector<int> Items() const { return {list->begin(), list->end()}; }

    std::shared_ptr<ObservableList<int>> list = New<ObservableList<int>>(std::vector{1, 2, 3});
    Action once;
    std::vector<std::string> observed;
    std::vector<std::string> steps;
};

TEST_F(ObservableListTest, DescribesEachChangeWhileItIsReported) {
    list->Add(4);
    list->Set(0, 9);
    list->Move(0, 2);
    EXPECT_TRUE(list->Remove(3));
    EXPECT_FALSE(list->Remove(3));
    EXPECT_EQ(Describe(list->CollectionChangedArgs()), "Reset");
    // {1, 2, 3, 4} becomes {9, 2, 3, 4}, then {2, 3, 9, 4} after the move, and loses the 3 at
    // index 1. The second Remove finds nothing and reports nothing.
    EXPECT_THAT(Items(), ElementsAre(2, 9, 4));
    list->Clear();
    EXPECT_THAT(observed, ElementsAre("Add +4@3", "Replace -1@0 +9@0", "Move -9@0 +9@2", "Remove -3@1", "Reset"));
    EXPECT_EQ(steps, observed);
}

TEST_F(ObservableListTest, BatchesAreOneChangeAndMayBeItsOwnItems) {
    list->Reset({7, 8});
    list->AddRange(*list);
    EXPECT_THAT(observed, ElementsAre("Reset", "Reset"));
    // The event spells a batch out item by item with running indexes, while the property reports a
    // single Reset.
    EXPECT_THAT(steps, ElementsAre("Reset", "Add +7@0", "Add +8@1", "Add +7@2", "Add +8@3"));
    // The source is the list itself, so its items must survive the clearing that a reset implies.
    list->Reset(*list);
    EXPECT_THAT(Items(), ElementsAre(7, 8, 7, 8));
}

TEST_F(ObservableListTest, KeepsReportingAfterFailingAndNestedObservers) {
    const Action fail = [] { throw InvalidOperationException("observer"); };
    once = fail;
    EXPECT_THROW(list->Reset({1}), InvalidOperationException);
    once = fail;
    EXPECT_THROW(list->Add(2), InvalidOperationException);
    EXPECT_EQ(Describe(list->CollectionChangedArgs()), "Reset");

    once = [this] { list->RemoveAt(0); };
    list->Add(3);
    // Index 2 shows that the 2 was kept although its observer threw. The nested removal is
    // reported first, and the outer Add then still describes itself.
    EXPECT_THAT(observed, ElementsAre("Remove -1@0", "Add +3@2"));
}

TEST_F(ObservableListTest, RejectsBadArgumentsAndChangesNothing) {
    EXPECT_THROW(list->Insert(4, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(list->Move(0, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(list->RemoveAt(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(list->AddValue("text"), InvalidCastException);
    EXPECT_THROW(list->Find(nullptr), ArgumentNullException);
    std::vector<int> copy(4);
    EXPECT_THROW(list->CopyTo(copy, 2), ArgumentException);
    // Three items fit into four slots from index 1, but not from index 2.
    list->CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(observed.empty());

    EXPECT_EQ(list->Find([](int item) { return item > 1; }), 2);
    EXPECT_EQ(list->Find([](int item) { return item > 3; }), std::nullopt);
    EXPECT_EQ(list->IndexOfValue(3), 2);
    EXPECT_FALSE(list->ContainsValue("3"));
}

}  // namespace
}  // namespace qz
