/*
 * Tests how models, binders and commands are tied together by member names. A Wallet tells its
 * listeners about changes, binders put the named member into a text or fire an event, and a Shop
 * runs commands that arrive by name. Objects are built from JSON, and models reach binders through
 * a BindingContext, a direct SetModel, or a lookup by type name. Tests change the model and read
 * the label or the shop's counters. The wallet counts its subscriptions, so a binder that fails to
 * let go of its model shows up after it is destroyed.
 */
#include "engine/ui/canvas/Canvas.h"
#include "frame/core/component/QZUIBehaviour.h"
#include "frame/core/object/ObjectRegistor.h"
#include "frame/ui/binding/ObservableObject.h"
#include "frame/ui/binding/context/Binders.h"
#include "frame/ui/binding/context/BindingContext.h"
#include "frame/ui/binding/registry/QZCammandBinder.h"
#include "frame/ui/binding/registry/QZModelBinders.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"

namespace qz {
namespace {

using namespace engine;
using test::MakeObject;
using ::testing::ElementsAre;

class Wallet : public ObservableObject {
    QZ_TYPE(Wallet, ObservableObject, "Test.Shop.Wallet")

public:
    // Gold is given with its setter, so writing it by name notifies listeners. Tint and Face are
    // bare fields: assigning them tells nobody, and a binder sees the new value when it next reads
    // or is sent a message.
    static void Describe(TypeBuilder<Wallet>& type) {
        type.Mark(ObjectRegistAttribute());
        type.Property("Gold", &Wallet::gold, &Wallet::SetGold);
        type.Property("Tint", &Wallet::tint);
        type.Property("Face", &Wallet::face);
        type.Method("Price", &Wallet::Price);
        type.Method("Doubled", &Wallet::Doubled);
    }

    // Returns whether the value changed; setting the present value notifies nobody.
    bool SetGold(int value) { return Set(gold, value, "Gold"); }
    int Price(int packs) const { return packs * 5; }
    int Doubled() const { return gold * 2; }

    // Counts calls and not distinct listeners, so a subscription made twice or dropped twice also
    // shifts the number.
    void AddObserverList(Listener listener) override {
        ++listeners;
        ObservableObject::AddObserverList(std::move(listener));
    }
    void RemoveObserverList(const Listener& listener) override {
        --listeners;
        ObservableObject::RemoveObserverList(listener);
    }

    int gold = 10;
    Color tint{1, 0, 0, 1};
    std::shared_ptr<Font> face;
    int listeners = 0;
};

class Shop : public QZUIBehaviour, public ICammandProvider {
    QZ_TYPE(Shop, QZUIBehaviour, "Test.Shop.Shop", ICammandProvider)

public:
    static void Describe(TypeBuilder<Shop>& type) {
        type.Mark(ObjectRegistAttribute());
        // The attribute gives the command its name, "buy" for Buy. PlayAnim has none.
        type.Method("Buy", &Shop::Buy, CmdAttribute("buy"));
        type.Method("PlayAnim", &Shop::PlayAnim);
        type.Method("Count", &Shop::Count, CmdAttribute("count"));
    }

    void Buy() {
        ++bought;
        // Works without a wallet, since many tests look at the counter alone.
        if (wallet) wallet->SetGold(wallet->gold - 1);
    }
    void PlayAnim() { ++played; }
    // Has no end: it adds step once for every frame in which it is resumed, until whatever runs it
    // stops.
    Routine Count(int step) {
        for (;; co_yield NextFrame()) counted += step;
    }

    std::shared_ptr<Wallet> wallet;
    int bought = 0;
    int played = 0;
    int counted = 0;
};

/// What drives the shop's panel: a restock event and a clock that ticks every 0.1 s.
class ShopView : public QZViewBehaviour {
    QZ_TYPE(ShopView, QZViewBehaviour, "Test.Shop.ShopView")

public:
    std::shared_ptr<Wallet> wallet;
    // Shared with the timer's lambda, so a test can keep its own pointer and read the count after
    // the view is destroyed.
    std::shared_ptr<int> ticks = std::make_shared<int>(0);

protected:
    void Start() override {
        QZViewBehaviour::Start();
        // The wallet is looked up when the event comes and not when listening starts; it has to be
        // set by then.
        ListenEvent("Restock", [this] { wallet->SetGold(wallet->gold + 5); });
        Schedule(0.1f, 0.1f, CCScheduler::kCCRepeatForever, [ticks = ticks] { ++*ticks; });
    }
};

// The search takes in inactive objects, because the panel test also reads a template that stays
// inactive. An empty path means the object itself.
std::string TextOf(const Ref<SceneElement>& object, std::string_view path = {}) {
    return object->GetTransform()->Find(path)->GetComponentInChildren<Text>(true)->GetText();
}

class Binding : public test::EngineTest {
protected:
    template <class T>
    Ref<T> Make(std::string_view json) {
        return MakeObject(json)->GetComponent<T>();
    }

    std::shared_ptr<Wallet> wallet = New<Wallet>();
    std::vector<std::string> heard;
};

// A named message carries the ID 0, and a numbered one has an empty name, hence the two spaces in
// "BindingMessage  3". Setting 10 over the initial 10 is no change and leaves no entry.
TEST_F(Binding, ModelReportsOnlyChangesAndNumberedMessages) {
    wallet->AddObserverList([&](const ObservableMessage& message) {
        EXPECT_EQ(message.Sender, wallet.get());
        EXPECT_THROW(message.CastValue<std::string>(), InvalidCastException);
        heard.push_back(std::to_string(message.ID) + " " + message.ToString());
    });
    EXPECT_FALSE(wallet->SetGold(10));
    EXPECT_TRUE(wallet->SetGold(11));
    wallet->NotifyUpdate(7, 3);
    EXPECT_THAT(heard, ElementsAre("0 BindingMessage Gold 11", "7 BindingMessage  3"));
}

TEST_F(Binding, NestedNotificationLeavesTheOuterMessageToLaterListeners) {
    wallet->AddObserverList([&](const ObservableMessage& message) {
        // The check of the name keeps the inner message from raising itself again without end.
        if (message.Name == "Gold") wallet->NotifyUpdate("Inner", "x");
    });
    wallet->AddObserverList([&](const ObservableMessage& m) { heard.push_back(m.Name + m.Value.ToString()); });
    wallet->SetGold(1);
    // The second listener hears the inner message first, because it is sent while the outer one is
    // still with the first listener. The outer one must then arrive with its own name and value.
    EXPECT_THAT(heard, ElementsAre("Innerx", "Gold1"));
}

// The listener disposes the model in the middle of a notification. The second change is not heard,
// and reading a member gives an empty value instead of failing.
TEST_F(Binding, DisposedModelIsSilent) {
    wallet->AddObserverList([&](const ObservableMessage& message) {
        heard.push_back(message.Name);
        wallet->Dispose();
    });
    wallet->SetGold(1);
    wallet->SetGold(2);
    EXPECT_THAT(heard, ElementsAre("Gold"));
    EXPECT_TRUE(wallet->GetValue("Gold").IsNone());
}

// Names are matched with their case, and arguments are converted to what the member takes: "3"
// becomes 3, and 3 * 5 gives 15. An argument for a property or for a method without parameters is
// ignored, so reading Gold with 9 does not set it.
TEST_F(Binding, MembersAreReadAndCommandedByName) {
    EXPECT_EQ(wallet->GetValue("Doubled"), Value(20));
    EXPECT_EQ(wallet->GetValue("Doubled", 9), Value(20));
    EXPECT_EQ(wallet->GetValue("Price", "3"), Value(15));
    EXPECT_EQ(wallet->GetValue("Gold", 9), Value(10));
    EXPECT_TRUE(wallet->GetValue("gold").IsNone());
    EXPECT_EQ(TakeLogs("Member not found ! gold Test.Shop.Wallet"), 1);
    New<ModelBinder>(wallet)->Command("Gold", "42");
    EXPECT_EQ(wallet->gold, 42);

    const auto shop = Make<Shop>(R"({"Shop": {}})");
    const auto binder = New<ModelBinder>(shop);
    // Command finds the method by its own name and starts it as a routine. Two steps at 2 each
    // give at least 4.
    binder->Command("Count", "2");
    Step(2);
    EXPECT_GE(shop->counted, 4);
    shop->GetGameObject()->SetActive(false);
    binder->Command("Count", 1);
    EXPECT_EQ(TakeLogs("Behavior is inactive ! "), 1);
    EXPECT_EQ(TakeLogs("inactive"), 1) << "the engine is still asked to start it";

    // GetCammand goes by the attribute's name, so the method name "Buy" finds nothing. "count"
    // does exist but takes a number and returns a routine, and it is refused with an exception
    // instead of an empty result.
    EXPECT_FALSE(CammandsExt::GetCammand(shop, "Buy"));
    EXPECT_THROW(CammandsExt::GetCammand(shop, "count"), ArgumentException);
}

/// A panel that stands on the framework: its view runs timers and listens to the event centre.
class BindingPanel : public test::FrameworkTest {
protected:
    std::shared_ptr<Wallet> wallet = New<Wallet>();
};

TEST_F(BindingPanel, FollowsItsModelAndRunsCommandsUntilDestroyed) {
    // The template is inactive, so a copy can be given its wallet before its Start runs. The
    // context drives the binders listed in BinderLst, whose null entry must be tolerated. The
    // binders starting with QZ name their model type themselves, and "Other" names one that does
    // not fit the wallet.
    const auto original = MakeObject(R"({
      "active": false, "Canvas": {}, "QZGraphicRaycaster": {}, "Shop": {}, "ShopView": {}, "QZCommandBridge": {},
      "BindingContext": {"BinderLst": ["Old", "OldBuy", null]},
      "children": {
        "Old": {"RectTransform": {"anchoredPosition": [0, 300], "sizeDelta": [400, 100]}, "Text": {"fontSize": 60},
                "TextBinder": {"LabelBinding": {"MemberName": "Gold"}, "ColorBinding": {"MemberName": "Tint"},
                               "FormatString": "{0:D3} gold"}},
        "New": {"RectTransform": {"anchoredPosition": [0, 150]}, "Text": {},
                "QZTextBinder": {"ModelFullName": "Test.Shop.Wallet", "LabelBinding": {"MemberName": "Gold"}}},
        "Other": {"RectTransform": {"anchoredPosition": [200, 150]}, "Text": {"text": "-"},
                  "QZTextBinder": {"ModelFullName": "Test.Other", "LabelBinding": {"MemberName": "Gold"}}},
        "OldBuy": {"RectTransform": {"anchoredPosition": [-200, 0]}, "Image": {},
                   "ClickEvtBinder": {"CmdBinding": {"MemberName": "buy"}}},
        "NewBuy": {"RectTransform": {}, "Image": {}, "QZClickEvtBinder": {"ModelType": "Shop", "cmdMemberName": "buy"}},
        "Bridged": {"RectTransform": {"anchoredPosition": [200, 0]}, "Image": {},
                    "Button": {"onClick": [{"target": "..:QZCommandBridge", "method": "Execute", "argument": "buy"}]}}
      }})");
    const auto panel = Instantiate(original);
    const auto view = panel->GetComponent<ShopView>();
    view->wallet = wallet;
    const std::shared_ptr<int> ticks = view->ticks;
    panel->SetActive(true);
    const auto shop = panel->GetComponent<Shop>();
    const auto context = panel->GetComponent<BindingContext>();
    // Taken before any binder gets the wallet, so that the difference further down counts the
    // panel's binders alone.
    const int listenersBefore = wallet->listeners;
    shop->wallet = wallet;
    shop->SetBindersModel(wallet);
    context->SetModel(wallet);
    context->SetCmdProvider(shop);
    panel->GetComponent<QZCommandBridge>()->SetCommandProvider(shop);
    Step();
    // The format D3 pads 10 to three digits.
    EXPECT_EQ(TextOf(panel, "Old"), "010 gold");
    // The rectangle is the label's own: 400 by 100 around a point 300 above the centre at 360,
    // 640. Red pixels there show that the tint reached the drawn text.
    EXPECT_GT(test::CountPixels(*test::Screenshot(), {160, 890, 400, 100}, test::IsColor("red")), 300);

    test::User user{*this};
    // The three buttons reach the shop by different ways: through the context, by the type name,
    // and through the bridge. Each buys once, which takes gold from 10 to 7.
    for (const char* button : {"OldBuy", "NewBuy", "Bridged"}) user.Tap(panel->GetTransform()->Find(button));
    EXPECT_EQ(shop->bought, 3);
    // A numbered message has no member name, so the labels must not take over its value 1.
    wallet->NotifyUpdate(7, 1);
    EXPECT_EQ(TextOf(panel, "Old"), "007 gold");
    EXPECT_EQ(TextOf(panel, "New"), "7");
    EXPECT_EQ(TextOf(panel, "Other"), "-");
    EXPECT_EQ(TextOf(original, "Old"), "");
    // The view adds 5 to the 7 that are left.
    EventCenter::Trigger("Restock");
    EXPECT_EQ(TextOf(panel, "New"), "12");

    StepFor(0.5);
    EXPECT_GE(*ticks, 3);
    // One subscription for "Old" and one for "New"; "Other" has none, as its type does not match.
    EXPECT_EQ(wallet->listeners, listenersBefore + 2);
    DestroyImmediate(panel);
    EXPECT_EQ(wallet->listeners, listenersBefore);
    const int ticked = *ticks;
    // The view is gone, so neither the event nor the timer may reach it. A second restock would
    // make 17 of the 12.
    EventCenter::Trigger("Restock");
    StepFor(0.5);
    EXPECT_EQ(*ticks, ticked);
    EXPECT_EQ(wallet->gold, 12);
}

TEST_F(Binding, ContextSwapsAndDropsItsModelAndProvider) {
    const auto context = Make<BindingContext>(R"({"Text": {}, "TextBinder": {"LabelBinding": {"MemberName": "Gold"}},
        "CammandBinder": [{"CmdBinding": {"MemberName": "buy"}}, {"CmdBinding": {"MemberName": "steal"}}],
        "BindingContext": {}})");
    // The binders sit on the context's own object, so the lists are filled here and not by paths
    // in the JSON.
    context->BinderLst = context->GetComponents<BindingBase>();
    context->CmdBinderLst = context->GetComponents<CammandBinder>();
    const auto other = New<Wallet>();
    other->gold = 99;
    context->SetModel(wallet);
    // The second model replaces the first, whose later change must not reach the label.
    context->SetModel(other);
    wallet->SetGold(1);
    EXPECT_EQ(TextOf(context), "99");
    EXPECT_EQ(context->ModelNamespace, "Test.Shop");
    EXPECT_EQ(context->GetDataType(), &TypeOf<Wallet>());
    // Without a model the label keeps its last text and follows nothing.
    context->SetModel(nullptr);
    other->SetGold(2);
    EXPECT_EQ(TextOf(context), "99");

    const auto first = Make<Shop>(R"({"Shop": {}})");
    const auto second = Make<Shop>(R"({"Shop": {}})");
    // Each round runs both binders. "steal" matches no command and does nothing, and the last
    // round runs without a provider. If an earlier provider were still attached, its count would
    // exceed 1.
    for (const Ref<Shop>& provider : {first, second, Ref<Shop>()}) {
        context->SetCmdProvider(provider);
        for (const auto& binder : context->CmdBinderLst) binder->Execute();
    }
    EXPECT_EQ(first->bought, 1);
    EXPECT_EQ(second->bought, 1);
    EXPECT_EQ(context->GetCmdType(), &TypeOf<Shop>());
}

// Switching the binder on again does not read the model: the label stays at 10 until
// OnBindingRefresh takes up both the number and the font. A message with a null value resets the
// label to the default font and to an empty text.
TEST_F(Binding, DisabledBinderCatchesUpOnlyWhenRefreshed) {
    const auto context = Make<BindingContext>(R"({"Text": {}, "BindingContext": {"BinderLst": ["."]},
        "TextBinder": {"LabelBinding": {"MemberName": "Gold"}, "FontBinding": {"MemberName": "Face"}}})");
    const auto binder = context->GetComponent<TextBinder>();
    const auto label = context->GetComponent<Text>();
    context->SetModel(wallet);
    binder->SetEnabled(false);
    wallet->SetGold(5);
    wallet->face = New<Font>();
    binder->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "10");
    binder->OnBindingRefresh();
    EXPECT_EQ(label->GetText(), "5");
    EXPECT_EQ(label->GetFont(), wallet->face);

    wallet->NotifyUpdate("Face", nullptr);
    wallet->NotifyUpdate("Gold", nullptr);
    EXPECT_EQ(label->GetFont(), Font::Default());
    EXPECT_EQ(label->GetText(), "");
}

// Neither object nor child has a Text, so each binder logs this once and then leaves the model's
// changes alone.
TEST_F(Binding, TextBindersWithoutALabelAreInert) {
    const auto object = MakeObject(R"({"TextBinder": {"LabelBinding": {"MemberName": "Gold"}},
                                       "QZTextBinder": {"LabelBinding": {"MemberName": "Gold"}}})");
    object->GetComponent<TextBinder>()->SetModel(wallet);
    object->GetComponent<QZTextBinder>()->SetModel(wallet);
    wallet->SetGold(1);
    EXPECT_EQ(TakeLogs("Text Not Found"), 2);
}

// The old binder calls the action listed in its data, here Buy; the new one has no action listed
// and plays the shop's PlayAnim. Both must fire at the same messages.
TEST_F(Binding, EventBindersFireForEachOtherObject) {
    const auto shop = Make<Shop>(R"({"Shop": {}, "BindingContext": {"BinderLst": ["."]},
        "VesselEventBinder": {"EventBinding": {"MemberName": "Face"}, "eventAction": [{"target": ".:Shop", "method": "Buy"}]},
        "QZVesselEventBinder": {"EventBinding": {"MemberName": "Face"}}})");
    const auto newer = shop->GetComponent<QZVesselEventBinder>();
    shop->GetComponent<BindingContext>()->SetModel(wallet);
    newer->SetModel(wallet);
    const Value a = New<Font>(), b = New<Font>();
    // The number is the count expected after the message. The first object fires nothing, b fires
    // once and not again when repeated, and a fires as it differs from b. The plain number 5 fires
    // each time, even when it is equal.
    const std::pair<Value, int> steps[] = {{a, 0}, {b, 1}, {b, 1}, {a, 2}, {5, 3}, {5, 4}};
    for (const auto& [value, fired] : steps) {
        wallet->NotifyUpdate("Face", value);
        EXPECT_EQ(shop->bought, fired);
        EXPECT_EQ(shop->played, fired);
    }
    // After being switched off and on, the binder does not fire for a, although the value before
    // it was 5.
    newer->SetEnabled(false);
    newer->SetEnabled(true);
    wallet->NotifyUpdate("Face", a);
    EXPECT_EQ(shop->played, 4);
}

// The binder finds the wallet by its type name and shows it once, without subscribing. InitModel
// makes it subscribe, and a repeated call must not leave a second subscription behind.
TEST_F(Binding, RegistryModelIsReadOnceUnlessTheBinderSubscribes) {
    const auto binder = Make<QZTextBinder>(
        R"({"Text": {}, "QZTextBinder": {"ModelType": "Wallet", "LabelBinding": {"MemberName": "Gold"}}})");
    const int listenersBefore = wallet->listeners;
    Step();
    wallet->SetGold(1);
    EXPECT_EQ(TextOf(binder), "10");
    binder->InitModel();
    binder->InitModel();
    wallet->SetGold(2);
    EXPECT_EQ(TextOf(binder), "2");

    const auto successor = New<Wallet>();
    // Model() follows the lookup and returns the wallet created last, while the subscription is
    // still with the first one. Destroying the binder must release that first one, as the listener
    // count shows.
    EXPECT_EQ(binder->Model(), successor);
    DestroyImmediate(binder);
    EXPECT_EQ(wallet->listeners, listenersBefore);
}

TEST_F(Binding, InactiveBinderShowsItsModelButDoesNotFollowIt) {
    const auto binder = Make<QZTextBinder>(R"({"active": false, "children": {"Label": {"Text": {}}},
                                               "QZTextBinder": {"LabelBinding": {"MemberName": "Gold"}}})");
    // The value is shown at once, but an inactive binder is not subscribed, which is logged.
    // Becoming active does not make up for it, so the label stays at 10 until InitModel is called.
    binder->SetModel(wallet);
    EXPECT_EQ(TakeLogs("ObserverList binding false for " + binder->Name()), 1);
    binder->GetGameObject()->SetActive(true);
    wallet->SetGold(1);
    EXPECT_EQ(TextOf(binder), "10");

    binder->InitModel();
    wallet->SetGold(2);
    // Drops the subscription and leaves the last text standing.
    binder->SetModel(nullptr);
    wallet->SetGold(3);
    EXPECT_EQ(TextOf(binder), "2");
}

TEST_F(Binding, CommandsWithoutAProviderOrAMethodDoNothing) {
    const auto binder = Make<QZCammandBinder>(
        R"({"QZCammandBinder": {"ModelType": "Shop", "cmdMemberName": "buy"}, "QZCommandBridge": {}})");
    const auto bridge = binder->GetComponent<QZCommandBridge>();
    // No shop exists yet, so neither the type name nor the bridge finds a provider; both calls
    // must pass quietly.
    binder->Execute();
    bridge->Execute("buy");

    const auto given = Make<Shop>(R"({"Shop": {}})");
    // Created after the other shop. It is there to show whether a binder falls back on a lookup by
    // type once it has been given a provider.
    const auto registered = Make<Shop>(R"({"Shop": {}})");
    bridge->SetCommandProvider(given);
    bridge->Execute("steal");
    EXPECT_EQ(TakeLogs("steal : Command doesn't exist!"), 1);
    binder->SetCmdProvider(given);
    binder->Execute();
    EXPECT_EQ(given->bought, 1);
    DestroyImmediate(given);
    // The given provider is destroyed, and the binder does nothing instead of turning to the other
    // shop.
    binder->Execute();
    EXPECT_EQ(registered->bought, 0);
}

}  // namespace
}  // namespace qz
