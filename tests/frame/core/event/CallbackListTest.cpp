/*
 * Pins down what happens when callbacks change their own list while it is being called. Named
 * makes one callback for each name, so adding and removing by name work on equal callbacks, and
 * Pass returns the names in the order they ran. A pass walks the live list: appended callbacks
 * still run in it, removed ones do not, and one that already ran and was moved waits for the next
 * pass. The later tests cover removal, nested passes and exceptions.
 */
#include "frame/core/event/CallbackList.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "runtime/Exception.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using List = CallbackList<>;

/// A list of named callbacks, each of which notes its name and then does what the case says.
struct Named {
    List list;
    std::vector<std::string> calls;
    std::map<std::string, List::Callback> callbacks;
    std::map<std::string, std::function<void(Named&)>> then;

    const List::Callback& Of(const std::string& name) {
        // One callback is kept for each name, so adding "a" twice puts two equal entries into the
        // list.
        auto [entry, added] = callbacks.try_emplace(name);
        if (added) {
            // Captures this object's address, so a Named must stay where it is once it has made a
            // callback. The action is looked up at each call, so it can be changed after the
            // callback was added.
            entry->second = [this, name] {
                calls.push_back(name);
                if (const auto found = then.find(name); found != then.end()) found->second(*this);
            };
        }
        return entry->second;
    }
    void Add(const std::string& name) { list.Add(Of(name)); }
    void Remove(const std::string& name) { list.Remove(Of(name)); }
    std::vector<std::string> Pass() {
        // Cleared at the start and not at the end, so the names remain readable when a callback
        // throws.
        calls.clear();
        list();
        return calls;
    }
};

TEST(CallbackList, WalksTheListLiveInOnePass) {
    struct Case {
        const char* name;
        std::map<std::string, std::function<void(Named&)>> then;
        std::vector<std::string> first, second;
    };
    const auto moveBToTheEnd = [](Named& n) {
        n.Remove("b");
        n.Add("b");
    };
    // Each case starts from a, b, c, a and gives the names expected in two passes. Where "c"
    // appends "d", the second pass already holds one "d" and gains another, hence two. Where "a"
    // moves "b", both entries of "a" do so, yet "b" runs once, at the end.
    const Case cases[] = {
        {"in order, and twice when added twice", {}, {"a", "b", "c", "a"}, {"a", "b", "c", "a"}},
        {"a removed one is not called", {{"a", [](Named& n) { n.Remove("b"); }}}, {"a", "c", "a"}, {"a", "c", "a"}},
        {"removing itself makes no other be skipped",
         {{"b", [](Named& n) { n.Remove("b"); }}},
         {"a", "b", "c", "a"},
         {"a", "c", "a"}},
        {"an appended one is called in the same pass",
         {{"c", [](Named& n) { n.Add("d"); }}},
         {"a", "b", "c", "a", "d"},
         {"a", "b", "c", "a", "d", "d"}},
        {"one that ran, removed and added again, waits for the next pass",
         {{"b", moveBToTheEnd}},
         {"a", "b", "c", "a"},
         {"a", "c", "a", "b"}},
        {"one removed and added again before it ran runs at its new place",
         {{"a", moveBToTheEnd}},
         {"a", "c", "a", "b"},
         {"a", "c", "a", "b"}},
        {"clearing ends the pass", {{"b", [](Named& n) { n.list.Clear(); }}}, {"a", "b"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Named named;
        named.then = test.then;
        for (const char* name : {"a", "b", "c", "a"}) named.Add(name);
        EXPECT_EQ(named.Pass(), test.first);
        EXPECT_EQ(named.Pass(), test.second);
    }
}

TEST(CallbackList, RemovesTheFirstEqualCallbackAndTellsWhetherThereWasOne) {
    Named named;
    for (const char* name : {"a", "b", "a"}) named.Add(name);
    EXPECT_TRUE(named.list.Contains(named.Of("a")));
    EXPECT_FALSE(named.list.Contains(named.Of("c")));
    EXPECT_TRUE(named.list.Remove(named.Of("a")));
    // Of a, b, a the first "a" went, so "b" now leads.
    EXPECT_EQ(named.Pass(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(named.list.Remove(named.Of("a")));
    EXPECT_FALSE(named.list.Remove(named.Of("a")));
    EXPECT_FALSE(named.list.Contains(named.Of("a")));
    EXPECT_EQ(named.list.Count(), 1);
}

TEST(CallbackList, RunsACallbackThatRenewsItselfOnceAPass) {
    List list;
    int runs = 0;
    List::Callback current;
    // Each time the same expression, and so a new lambda that equals no other.
    std::function<List::Callback()> renew = [&] {
        return List::Callback([&] {
            ++runs;
            list.Remove(current);
            // The new callback equals no other, but it replaces one that has just run and so has
            // to wait. If it were treated as freshly appended, it would run and renew itself
            // without end.
            current = renew();
            list.Add(current);
        });
    };
    current = renew();
    list.Add(current);
    list.Add([&] { runs += 100; });
    list();
    // One run of the renewed callback and 100 from the other; the second pass adds the same again.
    EXPECT_EQ(runs, 101);
    list();
    EXPECT_EQ(runs, 202);
    EXPECT_EQ(list.Count(), 2);
}

TEST(CallbackList, LetsACallbackStartAnotherPass) {
    Named named;
    int depth = 0;
    named.then["a"] = [&](Named& n) {
        // Only the outermost "a" starts another pass; without the count each pass would start a
        // further one.
        if (++depth == 1) n.list();
    };
    named.then["b"] = [](Named& n) { n.Add("c"); };
    named.Add("a");
    named.Add("b");
    // The inner pass adds a "c" and calls it; the outer one then adds a second and calls both.
    EXPECT_THAT(named.Pass(), ElementsAre("a", "a", "b", "c", "b", "c", "c"));
}

TEST(CallbackList, EndsThePassAtACallbackThatThrows) {
    Named named;
    named.then["b"] = [](Named&) { throw InvalidOperationException("no"); };
    for (const char* name : {"a", "b", "c"}) named.Add(name);
    EXPECT_THROW(named.Pass(), InvalidOperationException);
    // The exception reaches the caller and "c" is not called. The list itself is unharmed: with
    // the action removed, the next pass runs all three.
    EXPECT_THAT(named.calls, ElementsAre("a", "b"));
    named.then.clear();
    EXPECT_THAT(named.Pass(), ElementsAre("a", "b", "c"));
    named.list.Clear();
    EXPECT_THAT(named.Pass(), IsEmpty());
}

}  // namespace
}  // namespace qz
