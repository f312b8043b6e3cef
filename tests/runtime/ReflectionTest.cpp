/*
 * Exercises the runtime's type descriptions on a small family of made-up types, and then JSON and
 * its mapping to such types. Macros give the types their names, bases and interfaces, and the
 * Describe functions add members and marks. The tests find a Type by name or from an object, reach
 * members through it, and pass data in and out as Value. The last test reads and writes objects by
 * those same descriptions, so the order and the kind of the described members decide what the text
 * looks like.
 */
#include "runtime/Reflection.h"

#include <gmock/gmock.h>

#include "runtime/Routine.h"
#include "runtime/json/JsonMapper.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Right is 5 and not 1, so a mix-up of an enumerator's number with its position would show.
enum class Side { Left, Right = 5 };
QZ_ENUM(Side, "Test.Side", Left, Right)

struct Label : Attribute {
    // The flag decides whether types derived from the marked one see the mark too.
    Label(std::string labelText, bool isInherited) : text(std::move(labelText)), inherited(isInherited) {}
    bool IsInherited() const override { return inherited; }
    std::string text;
    bool inherited;
};

struct Account {
    QZ_STRUCT(Account, "Test.Account")
    static void Describe(TypeBuilder<Account>&) {}
    std::string name;
};

struct Price {
    QZ_STRUCT(Price, "Test.Price")
    static void Describe(TypeBuilder<Price>& type) {
        // The order counts: a price written as an array is read by position, so [2, "Right"] sets
        // amount and then side.
        type.Field("amount", &Price::amount);
        type.Field("side", &Price::side);
    }
    int amount = 0;
    Side side = Side::Left;
    bool operator==(const Price&) const = default;
};

class INamed {
    QZ_INTERFACE(INamed, "Test.INamed")
};

class Item : public Object, public INamed {
    QZ_TYPE(Item, Object, "Test.Item", INamed)

public:
    static void Describe(TypeBuilder<Item>& type) {
        // Pack, derived from Item, must see the first mark and not the second.
        type.Mark(Label("kept", true));
        type.Mark(Label("own", false));
        type.Field("name", &Item::name, Label("field", true));
        type.Method("Rename", &Item::Rename);
        type.Method("Twice", &Item::Twice);
    }

    void Rename(const std::string& text) { name = text; }
    static int Twice(int number) { return number * 2; }

    std::string name;
    std::string typeWhenConstructed;

private:
    // Runs once the whole object exists, so GetType names the most derived class: an Item made as
    // part of a Pack records Pack. typeWhenConstructed is not described, so it stays out of the
    // JSON.
    void OnConstructed() override { typeWhenConstructed = GetType().Name(); }
};

class Pack : public Item {
    QZ_TYPE(Pack, Item, "Test.Pack")

public:
    static void Describe(TypeBuilder<Pack>& type) {
        type.Field("prices", &Pack::prices);
        type.Field("gift", &Pack::gift);
        // Computed from prices and without a setter. It can be read through the Type, but writing
        // it throws, and it is not among the authored members.
        type.Property("Count", &Pack::Count);
        type.Method("Open", &Pack::Open);
    }

    int Count() const { return static_cast<int>(prices.size()); }
    Routine Open() { co_return; }

    std::vector<Price> prices;
    std::shared_ptr<Item> gift;
};

class IOpenable {
    QZ_INTERFACE(IOpenable, "Test.IOpenable")
};

class ILockable : public IOpenable {
    QZ_INTERFACE(ILockable, "Test.ILockable", IOpenable)
};

// Names ILockable alone. It is an IOpenable through that interface, and an INamed through Item,
// two classes up.
class Chest : public Pack, public ILockable {
    QZ_TYPE(Chest, Pack, "Test.Chest", ILockable)
};

std::vector<std::string> Names(const std::vector<const Member*>& members) {
    std::vector<std::string> names;
    for (const Member* member : members) names.push_back(member->name);
    return names;
}

TEST(Type, IsFoundByNameAndKnowsItsBasesMarksAndMembers) {
    const Type* pack = Type::Find("Test.Pack");
    ASSERT_EQ(pack, &TypeOf<Pack>());
    // The lookup takes the full name, while Name gives the last part, as the check of
    // typeWhenConstructed shows.
    EXPECT_EQ(Type::Find("Pack"), nullptr);
    EXPECT_TRUE(pack->IsA(TypeOf<INamed>()));
    EXPECT_FALSE(TypeOf<Item>().IsA(*pack));
    EXPECT_EQ(Cast<Item>(pack->Create())->typeWhenConstructed, "Pack");

    ASSERT_EQ(pack->Marks().size(), 1u);
    EXPECT_EQ(pack->FindMark<Label>()->text, "kept");
    EXPECT_EQ(pack->FindMember("name")->FindMark<Label>()->text, "field");
    // Members lists the type's own members before those of its base. AuthoredMembers puts the base
    // first and leaves out properties and methods.
    EXPECT_THAT(Names(pack->Members()), ElementsAre("prices", "gift", "Count", "Open", "name", "Rename", "Twice"));
    EXPECT_THAT(Names(pack->AuthoredMembers()), ElementsAre("name", "prices", "gift"));
    // For a method, valueType is the type that it returns.
    EXPECT_EQ(pack->FindMember("Open")->valueType, &TypeOf<Routine>());
}

TEST(Type, IsAItsBasesAndEveryInterfaceThatItOrABaseNames) {
    struct Case {
        const Type& type;
        const Type& other;
        bool isA;
    };
    const Case cases[] = {
        {TypeOf<Chest>(), TypeOf<Chest>(), true},          {TypeOf<Chest>(), TypeOf<Item>(), true},
        {TypeOf<Chest>(), TypeOf<Object>(), true},         {TypeOf<Chest>(), TypeOf<INamed>(), true},
        {TypeOf<Chest>(), TypeOf<IOpenable>(), true},      {TypeOf<Pack>(), TypeOf<ILockable>(), false},
        {TypeOf<Item>(), TypeOf<Chest>(), false},          {TypeOf<ILockable>(), TypeOf<IOpenable>(), true},
        {TypeOf<IOpenable>(), TypeOf<ILockable>(), false}, {TypeOf<ILockable>(), TypeOf<Object>(), false},
        {TypeOf<Price>(), TypeOf<Price>(), true},          {TypeOf<Price>(), TypeOf<Object>(), false},
        {TypeOf<int>(), TypeOf<std::int64_t>(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.type.IsA(c.other), c.isA) << c.type.FullName() << " / " << c.other.FullName();
}

TEST(Member, ReadsWritesInvokesAndBinds) {
    const auto pack = New<Pack>();
    const Type& type = pack->GetType();
    type.FindMember("prices")->Set(*pack, Value::Of(std::vector<Price>(3)));
    EXPECT_EQ(type.FindMember("Count")->Get(*pack), Value(3));
    // Twice is static, so it needs no object and takes null for one.
    EXPECT_EQ(type.FindMember("Twice")->Invoke(nullptr, {21}), Value(42));
    // An empty Value passed for an int parameter arrives as 0, although casting an empty Value to
    // bool throws, as a later test shows.
    EXPECT_EQ(type.FindMember("Twice")->Invoke(nullptr, {Value()}), Value(0));

    const auto rename = type.FindMember("Rename")->Bind<void, const std::string&>(*pack);
    rename("box");
    EXPECT_EQ(pack->name, "box");
    // Rename is declared in Item and was found through Pack, yet the bound delegate equals one
    // made by hand.
    EXPECT_EQ(rename, (Delegate<void(const std::string&)>(pack.get(), &Item::Rename)));

    // The four failures in turn: a value of the wrong type, a property that cannot be set, an
    // object that lacks the member, and a missing argument.
    EXPECT_THROW(type.FindMember("name")->Set(*pack, 5), InvalidCastException);
    EXPECT_THROW(type.FindMember("Count")->Set(*pack, 5), InvalidOperationException);
    EXPECT_THROW(type.FindMember("Count")->Get(*New<Item>()), ArgumentException);
    EXPECT_THROW(type.FindMember("Rename")->Invoke(pack.get()), ArgumentException);
}

TEST(Value, CastsOnlyWhereNothingIsLost) {
    EXPECT_EQ(Value(300).As<std::int64_t>(), 300);
    // A float holds 300 exactly, so nothing is lost. Below, 300 is too large for eight bits, -1
    // has no unsigned value, and 1.5 would lose its fraction.
    EXPECT_EQ(Value(300).As<float>(), 300.f);
    EXPECT_EQ(Value(5).As<Side>(), Side::Right);
    EXPECT_EQ(Value(UINT64_MAX).As<std::uint64_t>(), UINT64_MAX);
    EXPECT_THROW(Value(300).As<std::uint8_t>(), InvalidCastException);
    EXPECT_THROW(Value(-1).As<unsigned>(), InvalidCastException);
    EXPECT_THROW(Value(UINT64_MAX).As<std::int64_t>(), InvalidCastException);
    EXPECT_THROW(Value(1.5).As<int>(), InvalidCastException);
    EXPECT_THROW(Value("1").As<int>(), InvalidCastException);
    EXPECT_THROW(Value().As<bool>(), InvalidCastException);
    EXPECT_THROW(Value().As<Account>(), InvalidCastException);

    const auto item = New<Item>();
    EXPECT_EQ(Value(item).As<INamed*>(), item.get());
    // An empty Value turns into a null pointer, but not into a bool or a struct.
    EXPECT_EQ(Value().As<std::shared_ptr<Item>>(), nullptr);
    EXPECT_THROW(Value(item).As<Pack*>(), InvalidCastException);
    EXPECT_EQ(Value(Price{2}), Value(Price{2}));
    // Equality compares the type as well, so an int and a double of the same number differ even
    // where a cast between them would work.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_EQ(Value(Side::Right).ToString(), "Right");
}

TEST(Json, KeepsOrderAndWideIntegersAndSharesItsNodes) {
    // The number is 2^53 + 1, which a double cannot hold, so it survives only if integers are kept
    // as integers. z stands before a to show that keys are not sorted.
    const Json root = Json::Parse(R"({"z": 9007199254740993, "a": {"b": [1, 2.5, "ไทย", null, true]}})");
    // root is const, yet this changes it, because root["a"] shares the node. The clone has nodes
    // of its own, so d must not turn up in the dump.
    root["a"].Set("c", 1);
    root.Clone()["a"].Set("d", 2);
    EXPECT_EQ(root.Dump(), R"({"z":9007199254740993,"a":{"b":[1,2.5,"ไทย",null,true],"c":1}})");
    EXPECT_THROW(root["z"].AsInt(), JsonException);
    // A missing key gives a null that can itself be indexed, so a chain of lookups needs no check
    // at each step.
    EXPECT_TRUE(root["missing"]["deeper"].IsNull());
    // Empty, cut off, followed by more text, and nested 100,000 deep. The last must end in an
    // exception and not in a stack overflow.
    for (const std::string& bad :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Parse(bad), JsonException);
    }
}

TEST(Json, RefusesToCopyOrWriteATreeThatHoldsItself) {
    const Json loop = Json::Object();
    // The array holds the object that it is put into, so a plain recursive walk would never end.
    loop.Set("inner", Json::Array({loop}));
    EXPECT_THROW(loop.Clone(), JsonException);
    EXPECT_THROW(loop.Dump(), JsonException);
    // Breaks the cycle, which would otherwise keep the nodes alive.
    loop.Members().Clear();
}

TEST(JsonMapper, ReadsDescribedTypesAndNamesTheFieldAtFault) {
    const auto read = [](const char* text) { return FromJson<std::shared_ptr<Pack>>(Json::Parse(text)); };
    // A price may be an object or an array, an enum may be given by name, and the unknown key x is
    // ignored.
    const auto pack = read(R"({"name": "p", "prices": [{"amount": 1}, [2, "Right"]], "gift": {"name": "g"}, "x": 0})");
    EXPECT_THAT(pack->prices, ElementsAre(Price{1}, Price{2, Side::Right}));
    // The base's field comes first, and the enum is written as its number, so Right becomes 5.
    EXPECT_EQ(ToJson(pack).Dump(),
              R"({"name":"p","prices":[{"amount":1,"side":0},{"amount":2,"side":5}],"gift":{"name":"g"}})");
    // The empty price is valid and keeps its defaults, so the error has to point at index 1 and at
    // the field within it.
    EXPECT_THAT([&] { read(R"({"prices": [{}, {"side": "Up"}]})"); },
                ThrowsMessage<JsonException>(HasSubstr("prices[1].side: ")));
    // This is 2^32, which a plain conversion to a 32-bit int would turn into 0. It has to be
    // refused instead.
    EXPECT_THROW(read(R"({"prices": [{"amount": 4294967296}]})"), JsonException);
}

}  // namespace
}  // namespace qz
