#include "runtime/Delegate.h"

#include <gmock/gmock.h>

#include "runtime/OrderedMap.h"

namespace qz {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    void Add() { ++count; }
    void Reset() { count = 0; }
    int Count() const { return count; }
    int count = 0;
};

void FreeFunction() {}

TEST(Delegate, IsEqualWhenTargetAndFunctionAre) {
    const auto a = New<Counter>();
    const auto b = New<Counter>();
    EXPECT_EQ(Action(a.get(), &Counter::Add), Action(a, &Counter::Add));
    EXPECT_EQ(Action(a.get(), &Counter::Add).Hash(), Action(a, &Counter::Add).Hash());
    EXPECT_NE(Action(a.get(), &Counter::Add), Action(b.get(), &Counter::Add));
    EXPECT_NE(Action(a.get(), &Counter::Add), Action(a.get(), &Counter::Reset));
    EXPECT_EQ(Action(FreeFunction), Action(FreeFunction));

    const auto lambda = [] {};
    const Action first = lambda;
    EXPECT_EQ(first, Action(first));
    EXPECT_NE(first, Action(lambda));
    EXPECT_THROW(Action()(), NullReferenceException);
}

TEST(Delegate, HoldsAPointerWeaklyAndASharedPointerStrongly) {
    auto counter = New<Counter>();
    counter->count = 7;
    int runs = 0;
    const Delegate<int()> weak{counter.get(), &Counter::Count};
    const Action guarded{counter.get(), [&] { ++runs; }};
    Delegate<int()> strong{counter, &Counter::Count};
    counter.reset();
    EXPECT_EQ(weak(), 7);
    guarded();

    strong = nullptr;
    EXPECT_TRUE(weak.IsExpired());
    EXPECT_EQ(weak(), 0);
    guarded();
    EXPECT_EQ(runs, 1);
}

TEST(Delegate, MayClearItselfWhileItRuns) {
    std::string seen;
    Action action;
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, CallsTheListenersThatItHadWhenTheCallBegan) {
    Event<int> event;
    std::vector<int> calls;
    const Delegate<void(int)> second = [&](int n) { calls.push_back(n + 2); };
    event += [&](int n) {
        calls.push_back(n + 1);
        if (event.Remove(second)) event += [&](int m) { calls.push_back(m + 3); };
    };
    event += second;
    event(10);
    event(20);
    EXPECT_THAT(calls, ElementsAre(11, 12, 21, 23));
}

TEST(OrderedMap, ReusesFreedPlacesLastFreedFirst) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    map.Remove("a");
    map.Remove("c");
    for (const char* key : {"x", "y", "z"}) map.Add(key, 0);
    EXPECT_THAT(map.Keys(), ElementsAre("y", "b", "x", "d", "z"));
    EXPECT_THROW(map.Add("b", 9), ArgumentException);
    EXPECT_EQ(map.At("b"), 2);
    EXPECT_THROW(map.At("a"), KeyNotFoundException);
}

}  // namespace
}  // namespace qz
