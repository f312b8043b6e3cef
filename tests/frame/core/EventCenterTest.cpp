/*
 * Pins down the order in which EventCenter calls listeners, which are grouped by owner, and what
 * happens when listeners are added, removed or fail during a dispatch. Callbacks made by Note
 * append their text to calls, and Dispatch triggers one event and empties that string, so an
 * expected string is the call order of one round. The last test covers the event service that the
 * SystemManager starts.
 */
#include "frame/core/event/EventCenter.h"

#include <set>

#include "engine/scene/Script.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/event/EventManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz {
namespace {

class Owner : public Object {
    QZ_TYPE(Owner, Object, "Test.Events.Owner")

public:
    void Count() { ++count; }

    int count = 0;
};

class EventCenterTest : public test::EngineTest {
protected:
    Action Note(std::string text) {
        return [this, text] { calls += text; };
    }
    std::string Dispatch(const std::string& eventName = "E") {
        center.trigger(eventName);
        return std::exchange(calls, {});
    }

    EventCenter& center = EventCenter::instance();
    std::shared_ptr<Owner> a = New<Owner>(), b = New<Owner>(), c = New<Owner>(), d = New<Owner>();
    std::string calls;
};

TEST_F(EventCenterTest, DropsNullArgumentsAndCallsArgumentListenersFirst) {
    center.listen("E", Note("plain"), a);
    // Callbacks that take arguments go before plain ones of the same owner, even when added later.
    // The two nulls are dropped, so two of four arguments remain; an index past the end gives
    // none, a negative one throws.
    center.listen(
        "E",
        [&](const EventListArgs& args) {
            EXPECT_EQ(args.Length(), 2);
            EXPECT_TRUE(args[2].IsNone());
            EXPECT_THROW(args[-1], ArgumentOutOfRangeException);
            calls += args[0].ToString() + args[1].ToString();
        },
        a);
    EventCenter::Trigger("E", 1, nullptr, std::shared_ptr<Owner>(), "x");
    EXPECT_EQ(std::exchange(calls, {}), "1xplain");
    EXPECT_EQ(Dispatch("e"), "");
}

TEST_F(EventCenterTest, NewOwnerTakesTheLastFreedPlaceAndWaitsForTheNextDispatch) {
    center.listen(
        "E",
        [&] {
            // The owners sit in the places a, b, c. Freeing a and then b lets d take b's place,
            // but d waits for the next round, leaving c alone. The owner added after that gets a's
            // place, hence bdc.
            center.RemoveObserver(a);
            center.RemoveObserver(b);
            center.listen("E", Note("d"), d);
        },
        a);
    center.listen("E", Note("a"), a);
    center.listen("E", Note("b"), b);
    center.listen("E", Note("c"), c);
    EXPECT_EQ(Dispatch(), "c");
    center.listen("E", Note("b"), b);
    EXPECT_EQ(Dispatch(), "bdc");
}

TEST_F(EventCenterTest, WalksTheListenersLive) {
    const Action successor = Note("2");
    Action first;
    first = [&] {
        calls += "1";
        // The list changes while it is walked: with 1 and 2 gone and 4 appended, the round goes on
        // with 3 and still reaches 4.
        center.RemoveObserverEventAction(a, "E", first);
        center.RemoveObserverEventAction(a, "E", successor);
        center.listen("E", Note("4"), a);
    };
    for (const Action& listener : {first, successor, Note("3")}) center.listen("E", listener, a);
    EXPECT_EQ(Dispatch(), "134");
    EXPECT_EQ(Dispatch(), "34");

    center.RemoveObserverEvent(a, "E");
    EXPECT_EQ(Dispatch(), "");
    EXPECT_TRUE(center.ExistObserver(a));
}

TEST_F(EventCenterTest, ClearingDoesNotStopARunningDispatch) {
    // Unlike RemoveObserver, clearing lets the running round go on to b; the next round finds
    // nobody.
    center.listen("E", [&] { center.ClearAllObserver(); }, a);
    center.listen("E", Note("b"), b);
    EXPECT_EQ(Dispatch(), "b");
    EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventCenterTest, FailureSkipsOnlyTheRestOfItsOwner) {
    center.listen("Other", Note("other"), c);
    // The throw costs a its second callback, while b still runs. The stray braces have to reach
    // the log unchanged, so the message must not be read as a template.
    center.listen("E", [](const EventListArgs&) { throw Exception("bad {0} }"); }, a);
    center.listen("E", Note("a"), a);
    center.listen("E", Note("b"), b);
    EXPECT_EQ(Dispatch(), "b");
    EXPECT_EQ(TakeLogs("Error trigger 1 eventName:E\nError:Exception: bad {0} }\n"), 1);
}

TEST_F(EventCenterTest, RemovesOneRegistrationOfAMethodAtATime) {
    // The owner is a, but the method runs on b, so the removal names both. Two registrations count
    // 2, and the one left adds 1: 3.
    center.listen("E", {b.get(), &Owner::Count}, a);
    center.listen("E", {b.get(), &Owner::Count}, a);
    Dispatch();
    center.RemoveObserverEventAction(a, "E", {b.get(), &Owner::Count});
    Dispatch();
    EXPECT_EQ(b->count, 3);
    EXPECT_EQ(EventCenter::DisplayToString(),
              "[QZFrame.EventCenter num:1]\n0) <QZFrame.EventObserver>\nE = [Test.Events.Owner]\n\n");
}

TEST_F(EventCenterTest, RefusesMissingArguments) {
    // Name, callback and target are checked in that order, and the first one missing ends the
    // call, so each text is logged once.
    center.listen("", Action(), nullptr);
    center.listen("E", Action(), nullptr);
    center.listen("E", Note("x"), nullptr);
    center.RemoveObserver(nullptr);
    for (const char* text : {"eventName 为空!", "callback为null!", "target为null!", "IgnoreScope 对象为空"}) {
        EXPECT_EQ(TakeLogs(text), 1) << text;
    }
    EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventCenterTest, KeepsPlainOwnersAliveAndDropsDestroyedComponents) {
    const auto script = engine::GameObject::Create()->AddComponent<engine::Script>();
    center.listen("E", Note("script"), script);
    center.listen("E", Note("a"), a);
    // A Ref does not keep its object alive: after the exchange only the center does, and kept
    // turns false once the owner is removed.
    const Ref<Owner> kept = std::exchange(a, nullptr);
    engine::Destroy(script);
    Step();

    EXPECT_EQ(Dispatch(), "a");
    center.RemoveObserver(kept);
    EXPECT_FALSE(kept);
    EXPECT_EQ(EventCenter::DisplayToString(), "[QZFrame.EventCenter num:0]\n");
}

TEST_F(EventCenterTest, PublishesUnderTheNameOfAType) {
    std::vector<std::shared_ptr<Owner>> received;
    EventCenterExtension::listen<Owner>(center, [&](std::shared_ptr<Owner> value) { received.push_back(value); }, a);
    int byName = 0;
    center.listen(
        "Test.Events.Owner", [&](const EventListArgs& args) { byName += args[0].As<std::shared_ptr<Owner>>() == b; },
        b);
    EventCenterExtension::trigger<Owner>(center, b);
    EventCenterExtension::trigger(center, TypeOf<Owner>(), b);
    // Without an argument the typed listener is handed null, and the listener by name does not
    // count it.
    center.trigger("Test.Events.Owner");
    EXPECT_THAT(received, testing::ElementsAre(b, b, nullptr));
    EXPECT_EQ(byName, 2);
}

using EventService = test::EngineTest;

TEST_F(EventService, IsStartedByTheSystemManagerAndCallsEverySubscription) {
    test::TestContent().Install();
    engine::GameObject::Create()->AddComponent<SystemManager>();
    ASSERT_TRUE(StepUntil([] { return bool(Services::GetService<IEventService>()); }));
    const auto service = Services::GetService<IEventService>();
    std::string names;
    std::set<const EventRaiseEventArgs*> arguments;
    const EventRaiseEvent::Listener handler = [&](Object& sender, const EventRaiseEventArgs& args) {
        EXPECT_EQ(&sender, AsObject(service.Get()));
        names += args.RaisedEvent->EventName;
        arguments.insert(&args);
    };

    service->Notify(nullptr);
    service->AddEventRaise(handler);
    // Added twice, the handler is called twice with the same argument object, as the set of
    // addresses shows. Removing takes away one registration: aa, then b.
    service->AddEventRaise(handler);
    service->Notify(New<events::Event>("a"));
    EXPECT_EQ(arguments.size(), 1);
    service->RemoveEventRaise(handler);
    service->Notify(New<events::Event>("b"));
    EXPECT_EQ(names, "aab");
}

}  // namespace
}  // namespace qz
