/*
 * Exercises counted objects, release lists, the instance registry, reflection, text conversion and
 * weak references with small types declared here. Shop describes its members in Describe, and both
 * the registry test and the reflection test depend on that description. Release lists retain what
 * is added to them, so those tests follow an object's count through its owners. Expected strings
 * contain literal ids, which count up from 1 in the order of creation, so making one more object
 * early in such a test shifts the numbers below it.
 */
#include "frame/core/object/QZObject.h"

#include <set>
#include <thread>

#include "engine/platform/Application.h"
#include "frame/core/object/CmdAttribute.h"
#include "frame/core/object/ObjectRegistor.h"
#include "frame/core/object/ReflectionExt.h"
#include "frame/core/object/WeakReference.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using namespace testing;

class Panel : public Object, public IReleaseList {
public:
    // A retained object prints its owner, so this name turns up in the expected text QZObject[Id:2
    // Panel Ref:2].
    std::string ToString() const override { return "Panel"; }
};

// The order matters: the conversion test expects the number 1 to become Large.
enum class Size { Small, Large };
QZ_ENUM(Size, "Test.Size", Small, Large)

class Shop : public QZRegistObject, public ICammandProvider {
    QZ_TYPE(Shop, QZRegistObject, "Test.Objects.Shop", ICammandProvider)

public:
    static void Describe(TypeBuilder<Shop>& type) {
        // This mark admits instances to the registry; a plain QZObject lacks it and is turned away
        // in the registry test.
        type.Mark(ObjectRegistAttribute());
        type.Field("price", &Shop::price);
        // A second, private name for the same field, so a failed read of "secret" can only come
        // from the access level and not from the value.
        type.Field("secret", &Shop::price).Private();
        type.Method("Raise", &Shop::Raise);
        type.Method("Clear", &Shop::Clear, CmdAttribute("clear"));
        type.Method("Tax", &Shop::Tax);
    }

    void Raise(int amount) { price += amount; }
    void Clear() { price = 0; }
    static int Tax() { return 7; }

    int price = 5;
};

// Has no Describe of its own, so the members found on it are those inherited from Shop.
class Outlet : public Shop {
    QZ_TYPE(Outlet, Shop, "Test.Objects.Outlet")
};

using QZObjects = test::EngineTest;

TEST_F(QZObjects, AreDisposedOnceWhenTheCountReturnsToZero) {
    const auto fresh = New<QZObject>();
    // Releasing an object that was never retained takes the count from 0 to -1. That is not a
    // return to zero, so nothing is disposed.
    fresh->Release();
    EXPECT_EQ(fresh->RefCount(), -1);
    EXPECT_FALSE(fresh->IsDisposed());

    const auto shared = New<QZObject>();
    int disposals = 0;
    shared->OnDispose = [&] { ++disposals; };
    Panel first, second;
    first.addToReleaseListAndRetain(shared);
    ExtendReleaseList::addToReleaseListAndRetain(&second, shared);
    // A null list takes no reference, which is why the count is 2 after three calls.
    ExtendReleaseList::addToReleaseListAndRetain(nullptr, shared);
    EXPECT_EQ(shared->ToString(), "QZObject[Id:2 Panel Ref:2]");

    // The count goes 2, 1, 0 through the two lists. The explicit Dispose further down must not
    // raise OnDispose a second time.
    first.DisposeReleaseList();
    EXPECT_EQ(disposals, 0);
    second.removeFromReleaseListAndRelease(shared);
    EXPECT_THAT(second.AutoReleaseList, IsEmpty());
    shared->Dispose();
    EXPECT_EQ(disposals, 1);
    EXPECT_EQ(shared->ToString(), "QZObject[Id:2 Panel false]");
}

TEST_F(QZObjects, ReleaseListGoesBackwardsAndSurvivesChangesDuringTheWalk) {
    Panel panel;
    std::string order;
    const auto taken = New<QZObject>();
    panel.addActionToReleaseList([&] { order += "a"; });
    panel.addToReleaseListAndRetain(taken);
    panel.addActionToReleaseList([&] { throw Exception("stop"); });
    // The walk starts here, at the last entry. It writes "c", takes out an entry not yet reached
    // and appends another, which runs next and gives "cb". Then the throwing entry ends the walk.
    // Entries leave the list before they run, so only the "a" action is left for the second call.
    panel.addActionToReleaseList([&] {
        order += "c";
        panel.removeFromReleaseListAndRelease(taken);
        panel.addActionToReleaseList([&] { order += "b"; });
    });

    EXPECT_THROW(panel.DisposeReleaseList(), Exception);
    EXPECT_EQ(order, "cb");
    EXPECT_THAT(panel.AutoReleaseList, SizeIs(1));
    panel.DisposeReleaseList();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(taken->RefCount(), 0);
}

TEST_F(QZObjects, DebugBuildListsTheNewestLiveObjects) {
    // Made before the debug flag is set, so it is not tracked and the count stays 0, although it
    // uses up id 1.
    std::vector objects{New<QZObject>()};
    EXPECT_EQ(QZObject::ToStructString(), "QZObject AliveCount:0\n");

    engine::Application::Get().isDebugBuild = true;
    for (int i = 0; i < 120; ++i) objects.push_back(New<QZObject>());
    const auto lines = SplitLines(QZObject::ToStructString());
    // One header, 99 objects and the closing line make 101. The 120 tracked ids run from 2 to 121,
    // newest first, so entry 98 is 121 - 98 = 23.
    ASSERT_THAT(lines, SizeIs(101));
    EXPECT_EQ(lines[99], "98)QZObject[Id:23]");
    EXPECT_EQ(lines[100], "......(refCount:120)");

    // Keeps the untracked first object and ids 2 and 3, hence a live count of 2.
    objects.resize(3);
    EXPECT_EQ(QZObject::ToStructString(), "QZObject AliveCount:2\n0)QZObject[Id:3]\n1)QZObject[Id:2]\n");
}

TEST_F(QZObjects, RegistryHoldsTheLatestMarkedInstanceWeakly) {
    ObjectRegistorEntry& registry = *ObjectRegistor::CmdObjsResistor();
    const auto first = New<Shop>();
    auto second = New<Shop>();
    EXPECT_EQ(TakeLogs("has exist same key in dictionay Shop"), 1);
    EXPECT_EQ(registry.GetInstance<ICammandProvider>("Shop").Get(), second.get());
    // The key exists but its instance is no Outlet, so the typed lookup comes back empty.
    EXPECT_FALSE(registry.GetInstance<Outlet>("Shop"));

    second.reset();
    EXPECT_FALSE(registry.GetInstance<Shop>("Shop"));
    // The entry left by the dead second instance does not count as a duplicate, so no message is
    // logged.
    const auto third = New<Shop>();
    EXPECT_EQ(TakeLogs("has exist"), 0);
    // Removal goes by key and not by identity: passing first clears the entry under "Shop" while
    // third is still alive.
    registry.RemoveInstance(first);
    EXPECT_FALSE(registry.GetInstance<Shop>("Shop"));

    const auto notAdmitted = New<QZObject>();
    registry.AddInstance(notAdmitted);
    EXPECT_FALSE(registry.GetInstance<Object>("QZObject"));
}

TEST(QZObjectIds, AreUniqueWhateverThreadMakesThem) {
    constexpr int kThreads = 8;
    constexpr int kEach = 50'000;
    // Sized up front so that the threads can hold references to their own vectors; the id counter
    // is all they share.
    std::vector<std::vector<std::int64_t>> ids(kThreads);
    {
        // The inner scope ends by joining the threads, so the ids are complete before they are
        // merged.
        std::vector<std::jthread> threads;
        for (auto& made : ids) {
            threads.emplace_back([&made] {
                for (int i = 0; i < kEach; ++i) made.push_back(QZObject().Id());
            });
        }
    }
    std::set<std::int64_t> distinct;
    for (const auto& made : ids) distinct.insert(made.begin(), made.end());
    EXPECT_EQ(distinct.size(), std::size_t{kThreads} * kEach);
}

TEST(ReflectionExt, ReadsAndWritesPublicMembersOfAnyKind) {
    const auto outlet = New<Outlet>();
    const auto& cache = ReflectionCache::Get<Outlet>();
    EXPECT_THAT(cache.CmdMembers, ElementsAre(cache.GetMember("Clear")));
    EXPECT_EQ(ReflectionExt::GetAttribute<CmdAttribute>(*outlet, "Clear")->CmdName(), "clear");
    EXPECT_TRUE(ReflectionExt::GetMemberValue(*outlet, "secret").IsNone());
    // A static method is found through the type that declares it, Shop, but not through the
    // derived Outlet.
    EXPECT_TRUE(ReflectionExt::GetMemberValue(*outlet, "Tax").IsNone());
    EXPECT_EQ(ReflectionExt::GetMemberValue(*New<Shop>(), "Tax"), Value(7));

    ReflectionExt::SetMemberValue(*cache.GetMember("price"), *outlet, 10);
    // Setting a method calls it with the value as its argument, so 10 + 2 gives 12. Clear takes no
    // parameter and drops the value it is given.
    ReflectionExt::SetMemberValue(*cache.GetMember("Raise"), *outlet, 2);
    EXPECT_EQ(ReflectionExt::GetMemberValue<int>(*cache.GetMember("price"), *outlet), 12);
    ReflectionExt::SetMemberValue(*cache.GetMember("Clear"), *outlet, "ignored");
    EXPECT_EQ(outlet->price, 0);

    // Reading a method calls it without arguments, which works for Tax but not for Raise, as it
    // needs an amount.
    EXPECT_THROW(ReflectionExt::GetMemberValue(*outlet, "Raise"), ArgumentException);
    EXPECT_EQ(ReflectionExt::GetParamaterType(cache.GetMember("Raise")), &TypeOf<int>());
    EXPECT_EQ(ReflectionExt::GetParamaterType(cache.GetMember("Clear")), nullptr);
}

TEST(ConverterHelper, ConvertsByWayOfText) {
    // An unsupported target type and a null source both give null, unless a default is passed as
    // in the last row.
    const std::pair<Value, Value> cases[] = {
        {ConverterHelper::ConvertTo<int>("42"), 42},
        {ConverterHelper::ConvertTo<std::string>(5), "5"},
        {ConverterHelper::ConvertTo<float>(3), 3.f},
        {ConverterHelper::ConvertTo<bool>("tRUE"), true},
        {ConverterHelper::ConvertTo<Size>("Large"), Size::Large},
        {ConverterHelper::ConvertTo<Size>(1), Size::Large},
        {ConverterHelper::ConvertTo<std::uint8_t>("1"), nullptr},
        {ConverterHelper::ConvertTo<int>(nullptr), nullptr},
        {ConverterHelper::ConvertTo(nullptr, 1.5), 1.5},
    };
    for (const auto& [actual, expected] : cases) EXPECT_TRUE(actual == expected) << expected.ToString();
    // The text "1.5" does not parse as an int, and the conversion throws instead of rounding.
    EXPECT_THROW(ConverterHelper::ConvertTo<int>(1.5), FormatException);
}

TEST(WeakReference, GivesNothingOnceItsTargetIsGone) {
    auto target = New<QZObject>();
    const WeakReference<QZObject> weak = target;
    EXPECT_EQ(weak.Target(), target);
    // Drops the last strong reference; the one returned by Target() above was a temporary.
    target.reset();
    EXPECT_EQ(std::shared_ptr<QZObject>(weak), nullptr);
    EXPECT_THROW([[maybe_unused]] const WeakReference<QZObject> none = target, ArgumentNullException);
}

}  // namespace
}  // namespace qz
