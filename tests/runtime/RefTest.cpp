/*
 * Checks Ref, a handle that does not keep its object alive but knows whether it still lives. The
 * tests take it through three states: none, live, and destroyed, the last reached either by
 * marking the object or by releasing its last owner. Two Refs compare by identity, which outlasts
 * the object, while a Ref and a pointer compare by what is live now. The objects come from New,
 * except where a test shows that a Ref refuses others.
 */
#include "runtime/Ref.h"

#include <gmock/gmock.h>

#include <unordered_map>

#include "runtime/Exception.h"

namespace qz {
namespace {

// End marks the object destroyed while shared pointers still hold its memory, which separates the
// end of an object from the freeing of it.
struct Thing : Object {
    void End() { MarkDestroyed(); }
    int value = 3;
};

/// An interface beside Object, as the project's interfaces are.
struct IValued {
    virtual ~IValued() = default;
    virtual int Value() const = 0;
};

// Object and IValued are separate bases, so going from one to the other takes a cast across the
// object and not just up or down.
struct Valued : Object, IValued {
    int Value() const override { return 5; }
};

/// An implementation that is no Object, which no Ref can hold.
struct PlainValued : IValued {
    int Value() const override { return 6; }
};

// The assignment runs before New has finished the object, so it throws and New passes the
// exception on.
struct RefersToItselfInItsConstructor : Object {
    RefersToItselfInItsConstructor() { self = this; }
    Ref<RefersToItselfInItsConstructor> self;
};

TEST(Ref, IsNoneLiveOrDestroyed) {
    const auto live = New<Thing>();
    const auto ended = New<Thing>();
    auto freed = New<Thing>();
    // Both Refs are taken while their objects live, since the table needs Refs that became
    // destroyed and not Refs made from dead objects.
    const Ref<Thing> endedRef = ended;
    const Ref<Thing> freedRef = freed;
    ended->End();
    freed.reset();
    const std::tuple<const char*, Ref<Thing>, bool, bool, const char*> cases[] = {
        {"never set", Ref<Thing>(), false, true, "The reference is not set"},
        {"set to null", Ref<Thing>(nullptr), false, true, "The reference is not set"},
        {"live", live, true, false, nullptr},
        {"ended by its owner, its memory still there", endedRef, false, false, "The object has been destroyed"},
        {"freed", freedRef, false, false, "The object has been destroyed"},
    };
    for (const auto& [name, ref, isLive, isNone, error] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(bool(ref), isLive);
        // A destroyed Ref is not none, although Get and Lock return null for it and it equals
        // nullptr. IsNone is what tells a handle that was never set from one whose object has
        // gone.
        EXPECT_EQ(ref.IsNone(), isNone);
        EXPECT_EQ(ref.Get() != nullptr, isLive);
        EXPECT_EQ(ref.Lock() != nullptr, isLive);
        EXPECT_EQ(ref == nullptr, !isLive);
        if (isLive) {
            EXPECT_EQ(ref->value, 3);
            EXPECT_EQ(ref.Get(), live.get());
        } else {
            try {
                (void)ref->value;
                ADD_FAILURE() << "-> did not throw";
            } catch (const NullReferenceException& exception) {
                // The exception type is the same for both failures, so the text has to say whether
                // the Ref was unset or its object destroyed.
                EXPECT_STREQ(exception.what(), error);
            }
            EXPECT_THROW((void)*ref, NullReferenceException);
        }
    }
}

TEST(Ref, IsMadeOnlyOfWhatNewHasFinished) {
    const auto thing = New<Thing>();
    const auto valued = New<Valued>();
    // An Object by type, but no shared pointer owns it, so a Ref has nothing to watch.
    Thing onTheStack;
    PlainValued plain;
    // The table holds functions and not finished Refs, so that each one is made inside its own
    // check, under its own name.
    const std::tuple<const char*, std::function<bool()>> made[] = {
        {"a pointer", [&] { return Ref<Thing>(thing.get()).Get() == thing.get(); }},
        {"a shared pointer", [&] { return Ref<Thing>(thing).Get() == thing.get(); }},
        {"a shared pointer of a subclass", [&] { return Ref<Object>(thing).Get() == thing.get(); }},
        {"an interface of an object", [&] { return Ref<IValued>(valued.get())->Value() == 5; }},
        {"a Ref of a subclass", [&] { return Ref<IValued>(Ref<Valued>(valued))->Value() == 5; }},
    };
    for (const auto& [name, works] : made) EXPECT_TRUE(works()) << name;
    const std::tuple<const char*, std::function<void()>> refused[] = {
        {"an object that New did not make", [&] { (void)Ref<Thing>(&onTheStack); }},
        {"an interface of something that is no object", [&] { (void)Ref<IValued>(&plain); }},
        {"an object inside its constructor", [] { New<RefersToItselfInItsConstructor>(); }},
    };
    for (const auto& [name, make] : refused) EXPECT_THROW(make(), InvalidOperationException) << name;
}

TEST(Ref, KeepsItsIdentityAsAMapKeyOnceItsObjectIsGone) {
    auto thing = New<Thing>();
    const auto other = New<Thing>();
    const Ref<Thing> ref = thing;
    std::unordered_map<Ref<Thing>, int> map{{ref, 1}, {other, 2}};
    // Neither dropping the type nor converting to a base may change identity or hash, or one
    // object would count as two keys.
    const Ref<Object> untyped = ref.Untyped();
    EXPECT_EQ(untyped, ref);
    EXPECT_EQ(untyped.Hash(), ref.Hash());
    EXPECT_EQ(Ref<Object>(ref), ref);

    thing.reset();
    EXPECT_FALSE(ref);
    // The hash and the equality of a key must not change when its object dies, or the entry could
    // no longer be found.
    EXPECT_EQ(map.at(ref), 1);
    EXPECT_EQ(map.at(other), 2);
    // Two Refs to different objects stay unequal, and a Ref to a dead object does not become equal
    // to one that was never set.
    EXPECT_NE(ref, Ref<Thing>(other));
    EXPECT_NE(ref, Ref<Thing>());
    // Once gone, it compares equal to a null pointer, as a handle that is not live does.
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(ref.Untyped(), untyped);
}

TEST(Ref, EqualsAPointerOnlyWhileItsObjectIsLive) {
    const auto live = New<Thing>();
    const auto other = New<Thing>();
    const auto ended = New<Thing>();
    const Ref<Thing> endedRef = ended;
    // ended still owns the memory, so the table can compare the Ref with the very address it was
    // made from and expect them to be unequal.
    ended->End();
    const std::tuple<const char*, Ref<Thing>, const Thing*, bool> cases[] = {
        {"live, its own pointer", live, live.get(), true},
        {"live, another object's pointer", live, other.get(), false},
        {"live, null", live, nullptr, false},
        {"destroyed, the pointer of its memory that is still there", endedRef, ended.get(), false},
        {"destroyed, null", endedRef, nullptr, true},
        {"none, null", Ref<Thing>(), nullptr, true},
    };
    for (const auto& [name, ref, pointer, equal] : cases) EXPECT_EQ(ref == pointer, equal) << name;
}

TEST(Ref, LocksTheMemoryOfALiveObjectOnly) {
    auto thing = New<Thing>();
    const Ref<Thing> ref = thing;
    auto locked = ref.Lock();
    // The locked pointer is now the only owner, and it alone keeps the object live.
    thing.reset();
    EXPECT_TRUE(ref);
    EXPECT_EQ(locked->value, 3);
    // The memory is still held, but an object marked destroyed can no longer be locked. After the
    // reset below the memory is gone too, and the answer stays the same.
    locked->End();
    EXPECT_EQ(ref.Lock(), nullptr);
    locked.reset();
    EXPECT_EQ(ref.Lock(), nullptr);
}

TEST(Ref, CastsToWhatALiveObjectIs) {
    const auto valued = New<Valued>();
    auto thing = New<Thing>();
    const Ref<Object> valuedRef = valued;
    const Ref<Object> thingRef = thing;
    EXPECT_EQ(Cast<IValued>(valuedRef)->Value(), 5);
    EXPECT_EQ(Cast<Valued>(valuedRef).Get(), valued.get());
    // A cast to something that the object is not gives an unset Ref and does not throw.
    EXPECT_TRUE(Cast<IValued>(thingRef).IsNone());
    EXPECT_TRUE(Cast<Thing>(thingRef));
    thing.reset();
    // The cast needs a live object even for its own type, and the result is none, not a destroyed
    // Ref.
    EXPECT_TRUE(Cast<Thing>(thingRef).IsNone());
}

}  // namespace
}  // namespace qz
