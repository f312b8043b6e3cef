/*
 * Checks how delegates compare, how they hold their target, and what an event does while its
 * listeners come and go. The first tests compare delegates in tables, in both directions, because
 * equality is what later lets an event find a listener to remove. The middle tests release the
 * owning shared pointer and then look at the delegate, so the order of binding, resetting and
 * calling is what they are about. The typed suite runs the same tests over Event and AtomicEvent;
 * promises tested for just one of the two stand in plain tests beside it.
 */
#include "runtime/Delegate.h"

#include <gmock/gmock.h>

#include "runtime/AtomicEvent.h"
#include "runtime/Check.h"
#include "runtime/Exception.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Add and Reset have the same signature, so on one Counter nothing but the function itself tells
// two delegates apart.
struct Counter : Object {
    void Add() { ++count; }
    void Reset() { count = 0; }
    int Count() const { return count; }
    int count = 0;
};

void FreeFunction() {}
void OtherFunction() {}

/// One expression, so every delegate that it makes has the same code.
Action Nothing(Object* target) {
    return {target, [] {}};
}
// The same text as in Nothing, but a second lambda expression and therefore another closure type,
// which HasSameCode has to tell apart.
Action AlsoNothing(Object* target) {
    return {target, [] {}};
}

TEST(Delegate, IsEqualWhenTargetAndFunctionAre) {
    const auto a = New<Counter>();
    const auto b = New<Counter>();
    // Named, so that the table can make two delegates from the very same lambda. Those are
    // unequal: a lambda's delegate equals itself and its copies, not another delegate made of the
    // same lambda.
    const auto lambda = [] {};
    const Action first = lambda;
    const std::tuple<const char*, Action, Action, bool> cases[] = {
        {"a method, by pointer and by shared pointer", {a.get(), &Counter::Add}, {a, &Counter::Add}, true},
        {"a method, by pointer and by Ref", {a.get(), &Counter::Add}, {Ref<Counter>(a), &Counter::Add}, true},
        {"the same method of another object", {a.get(), &Counter::Add}, {b.get(), &Counter::Add}, false},
        {"another method of the same object", {a.get(), &Counter::Add}, {a.get(), &Counter::Reset}, false},
        {"a function", FreeFunction, FreeFunction, true},
        {"two functions", FreeFunction, OtherFunction, false},
        {"a lambda and its copy", first, Action(first), true},
        {"two delegates made of one lambda", first, lambda, false},
        {"two lambdas that one expression made for one target", Nothing(a.get()), Nothing(a.get()), false},
        {"a lambda on a target, and a method of it", {a.get(), [] {}}, {a.get(), &Counter::Add}, false},
        {"a callable made to stand for a method, and that method",
         {a.get(), KeyOfFunction(&Counter::Add), [] {}},
         {a.get(), &Counter::Add},
         true},
        {"two empty ones", nullptr, Action(), true},
        {"an empty one and a function", nullptr, FreeFunction, false},
    };
    for (const auto& [name, left, right, equal] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(left == right, equal);
        EXPECT_EQ(right == left, equal);
        // Equal delegates must hash alike, or a hashed container would miss them. Unequal ones may
        // collide, so nothing is asked of their hashes.
        if (equal) EXPECT_EQ(left.Hash(), right.Hash());
        if (equal) EXPECT_EQ(std::hash<Action>()(left), std::hash<Action>()(right));
    }
}

// HasSameCode is looser than ==. Two delegates that Nothing makes for one target are unequal in
// the test above, yet have the same code here. The target still counts: the same expression on a
// and on b does not match.
TEST(Delegate, HasTheSameCodeAlsoWhenOneExpressionMadeTwoLambdasForOneTarget) {
    const auto a = New<Counter>();
    const auto b = New<Counter>();
    const std::tuple<const char*, Action, Action, bool> cases[] = {
        {"equal ones", {a.get(), &Counter::Add}, {a, &Counter::Add}, true},
        {"one expression, one target", Nothing(a.get()), Nothing(a.get()), true},
        {"one expression, no target", Nothing(nullptr), Nothing(nullptr), true},
        {"one expression, two targets", Nothing(a.get()), Nothing(b.get()), false},
        {"two expressions, one target", Nothing(a.get()), AlsoNothing(a.get()), false},
        {"the same method of two targets", {a.get(), &Counter::Add}, {b.get(), &Counter::Add}, false},
        {"an empty one", Nothing(a.get()), nullptr, false},
    };
    for (const auto& [name, left, right, same] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(left.HasSameCode(right), same);
        EXPECT_EQ(right.HasSameCode(left), same);
    }
}

TEST(Delegate, HoldsAPointerWeaklyAndASharedPointerStrongly) {
    auto counter = New<Counter>();
    counter->count = 7;
    int runs = 0;
    const Delegate<int()> weak{counter.get(), &Counter::Count};
    // The lambda never touches the counter. The target serves as a guard alone: once it is gone,
    // the lambda no longer runs.
    const Action guarded{counter.get(), [&] { ++runs; }};
    const Action viaRef{Ref<Counter>(counter), [&] { ++runs; }};
    Delegate<int()> strong{counter, &Counter::Count};
    EXPECT_EQ(weak.Target(), Ref<Object>(counter));
    EXPECT_EQ(viaRef.Target(), Ref<Object>(counter));
    // From here on the copy inside strong is the last owner. The three weak delegates still work
    // because of it, and weak reads the 7 set above.
    counter.reset();
    EXPECT_FALSE(weak.IsExpired());
    EXPECT_EQ(weak(), 7);
    guarded();
    viaRef();
    EXPECT_EQ(runs, 2);

    // Lets go of the last owner, so the Counter is freed and the other three expire together.
    strong = nullptr;
    for (const DelegateBase* expired : std::initializer_list<const DelegateBase*>{&weak, &guarded, &viaRef}) {
        EXPECT_TRUE(expired->IsExpired());
        EXPECT_FALSE(expired->Target());
    }
    // An expired delegate does not throw if its result type has a default: the int one returns 0,
    // and the actions return without running, which leaves runs at 2.
    EXPECT_EQ(weak(), 0);
    guarded();
    viaRef();
    EXPECT_EQ(runs, 2);
}

TEST(Delegate, IsEmptyOnlyWhenItHasNothingToCall) {
    // A null function pointer has to make an empty delegate, not one that holds a null to call.
    void (*none)() = nullptr;
    const Action lambda = [] {};
    EXPECT_FALSE(Action());
    EXPECT_FALSE(Action(nullptr));
    EXPECT_FALSE(Action(none));
    EXPECT_TRUE(lambda);
    EXPECT_TRUE(Action(FreeFunction));
    // A plain function or lambda has no target, and so never expires.
    EXPECT_FALSE(lambda.IsExpired());
    EXPECT_TRUE(lambda.Target().IsNone());
    // Calling an empty delegate throws, while calling an expired Action, as in the test before,
    // does nothing.
    EXPECT_THROW(Action()(), NullReferenceException);
    EXPECT_THROW(Action{none}(), NullReferenceException);
}

TEST(Delegate, WithoutADefaultResultThrowsOnceItsTargetIsGone) {
    // Token has no default constructor, so a call whose target is gone has no value to return and
    // must throw instead.
    struct Token {
        explicit Token(int number) : number(number) {}
        int number;
    };
    auto counter = New<Counter>();
    const Delegate<Token()> token{counter.get(), [] { return Token(4); }};
    EXPECT_EQ(token().number, 4);
    counter.reset();
    EXPECT_THROW(token(), NullReferenceException);
}

TEST(Delegate, MayClearItselfWhileItRuns) {
    std::string seen;
    Action action;
    // The string lives inside the closure, and the closure's first statement drops the delegate
    // that holds it. Reading text afterwards works only if the call keeps the closure until it
    // returns. A string this long is normally stored on the heap, so its contents would go with a
    // closure that was destroyed early.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Delegate, KeepsItsTargetAliveWhileItRuns) {
    auto counter = New<Counter>();
    const std::weak_ptr<Counter> watch = counter;
    bool aliveAfterTheLastOwnerWent = false;
    // Bound by bare pointer, the delegate does not own the Counter, so the reset inside the lambda
    // drops the last outside owner. raw stays valid after that only because the running call holds
    // the target.
    const Action action{counter.get(), [&, raw = counter.get()] {
                            counter.reset();
                            aliveAfterTheLastOwnerWent = !watch.expired();
                            raw->Add();
                        }};
    action();
    EXPECT_TRUE(aliveAfterTheLastOwnerWent);
    // The call's own hold ends with the call, so the object must be gone by now.
    EXPECT_TRUE(watch.expired());
}

// Binds this while New is still at work on the object, before a delegate can hold it weakly.
struct BindsInItsConstructor : Object {
    BindsInItsConstructor() { onTick = {this, &BindsInItsConstructor::Tick}; }
    void Tick() {}
    Action onTick;
};

// The event is held by reference and used again in the destructor, so it has to outlive the
// object.
struct BindsWhenFinished : Object {
    explicit BindsWhenFinished(Event<>& ticks) : ticks(ticks) {}
    // The object is already being destroyed here, yet the new delegate has to equal the one that
    // OnConstructed added, or the removal would not find it.
    ~BindsWhenFinished() override { ticks -= {this, &BindsWhenFinished::Tick}; }
    void OnConstructed() override { ticks += {this, &BindsWhenFinished::Tick}; }
    void Tick() { ++count; }
    Event<>& ticks;
    int count = 0;
};

TEST(Delegate, BindingInsideAConstructorIsCaughtWhereChecksAreCompiledIn) {
    if constexpr (kChecksCompiledIn) {
        // EXPECT_DEATH runs the statement in a child process, so the failing check does not end
        // the test program itself.
        EXPECT_DEATH(New<BindsInItsConstructor>(),
                     "Check failed: a delegate is bound to an object before New has "
                     "finished it; bind in OnConstructed");
    } else {
        // Compiled out, the object is taken as a bare pointer and the delegate cannot tell when it is gone.
        const auto object = New<BindsInItsConstructor>();
        EXPECT_TRUE(object->onTick.Target().IsNone());
    }
}

TEST(Delegate, BindingInOnConstructedHoldsTheObjectWeaklyAndADestructorMayUnbind) {
    Event<> ticks;
    auto object = New<BindsWhenFinished>(ticks);
    ticks();
    EXPECT_EQ(object->count, 1);
    object.reset();
    EXPECT_EQ(ticks.Count(), 0);
}

/// Who ran, by name, in order.
struct Recorder : Object {
    // Keeps a reference to the caller's vector, which must outlive the Recorder.
    Recorder(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void Note() { calls.push_back(name); }
    std::vector<std::string>& calls;
    std::string name;
};

/// The promises that Event and AtomicEvent share.
template <template <class...> class Kind>
struct EventOf {
    // Wraps a template in a type, since testing::Types lists types and not templates. A test gets
    // the event back by writing TypeParam::template Type<int>.
    template <class... Args>
    using Type = Kind<Args...>;
};

template <class Of>
class Events : public testing::Test {};

using EventKinds = testing::Types<EventOf<Event>, EventOf<AtomicEvent>>;
TYPED_TEST_SUITE(Events, EventKinds);

TYPED_TEST(Events, CallTheListenersThatTheyHadWhenTheCallBegan) {
    typename TypeParam::template Type<int> event;
    std::vector<int> calls;
    // Kept as a delegate, since passing the lambda to Remove would make a new delegate that equals
    // no listener.
    const Delegate<void(int)> second = [&](int n) { calls.push_back(n + 2); };
    event += [&](int n) {
        calls.push_back(n + 1);
        // Remove reports whether it found second, which is so in the first call alone. The third
        // listener is therefore added once.
        if (event.Remove(second)) event += [&](int m) { calls.push_back(m + 3); };
    };
    event += second;
    // The first call still runs second, although it has just been removed, and does not run the
    // newcomer: 11, 12. The next call uses the changed list: 21, 23.
    event(10);
    event(20);
    EXPECT_THAT(calls, ElementsAre(11, 12, 21, 23));
}

TEST(Event, MayBeClearedWhileItCalls) {
    Event<int> event;
    std::vector<int> calls;
    event += [&](int n) { calls.push_back(n + 1); };
    // The third listener still runs in this call, because it was there when the call began. That
    // gives 31 and then 30, and an empty event afterwards.
    event += [&](int) { event.Clear(); };
    event += [&](int n) { calls.push_back(n); };
    event(30);
    EXPECT_THAT(calls, ElementsAre(31, 30));
    EXPECT_FALSE(event);
}

TYPED_TEST(Events, RunAListenerAsOftenAsItWasAddedAndRemoveTheLastEqualOne) {
    std::vector<std::string> calls;
    const auto a = New<Recorder>(calls, "a");
    const auto b = New<Recorder>(calls, "b");
    const Action noteA{a.get(), &Recorder::Note};
    const Action noteB{b.get(), &Recorder::Note};
    typename TypeParam::template Type<> event;
    event += noteA;
    event += noteB;
    // Adding an empty delegate adds nothing, so the list is a, b, a.
    event += Action();
    event += noteA;
    // Made from the shared pointer where noteA was made from the bare one. The two are equal, so
    // this one can remove the other.
    const Action sameAsNoteA{a, &Recorder::Note};
    // After each removal: what the event calls, and whether the removal found a listener.
    const std::tuple<std::vector<std::string>, bool> steps[] = {
        {{"a", "b"}, true},
        {{"b"}, true},
        {{"b"}, false},
    };
    calls.clear();
    event();
    EXPECT_THAT(calls, ElementsAre("a", "b", "a"));
    for (const auto& [expected, found] : steps) {
        SCOPED_TRACE(testing::PrintToString(expected));
        // The last equal listener goes first: a, b, a becomes a, b and then b. The third removal
        // finds nothing and changes nothing.
        EXPECT_EQ(event.Remove(sameAsNoteA), found);
        calls.clear();
        event();
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(event.Count(), static_cast<int>(expected.size()));
    }
    event -= noteB;
    EXPECT_FALSE(event);
}

TYPED_TEST(Events, EndTheCallAtAListenerThatThrows) {
    std::vector<std::string> calls;
    typename TypeParam::template Type<> event;
    event += [&] { calls.push_back("first"); };
    event += [] { throw InvalidOperationException("no"); };
    event += [&] { calls.push_back("third"); };
    EXPECT_THROW(event(), InvalidOperationException);
    EXPECT_THAT(calls, ElementsAre("first"));
    // The exception reaches the caller but leaves the list as it was, the throwing listener
    // included.
    EXPECT_EQ(event.Count(), 3);
}

TEST(AtomicEvent, TellsWhetherItHadAListener) {
    AtomicEvent<> event;
    EXPECT_FALSE(event());
    event += [] {};
    EXPECT_TRUE(event());
}

TEST(Event, DropsTheListenersOfGoneTargetsAsItGrows) {
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<Recorder>> live;
    Event<> event;
    for (int i = 0; i < 100; ++i) {
        const auto recorder = New<Recorder>(calls, std::to_string(i));
        // Bound by bare pointer, so the event does not keep the recorder alive. It dies at the end
        // of the turn unless live holds it, which happens for every tenth.
        event += {recorder.get(), &Recorder::Note};
        if (i % 10 == 0) live.push_back(recorder);
    }
    // The bounds leave open when the event clears out dead listeners: some must be gone, but none
    // of the ten live ones.
    EXPECT_LT(event.Count(), 100);
    EXPECT_GE(event.Count(), 10);
    event();
    EXPECT_THAT(calls, ElementsAre("0", "10", "20", "30", "40", "50", "60", "70", "80", "90"));

    live.clear();
    calls.clear();
    // Listeners of dead targets may still be in the list, but a call must pass over them.
    event();
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace qz
