/*
 * Follows a click from a button through a controller into a model and back to the text on screen,
 * with the connections declared as attributes. Stall ties its methods to child names and to the
 * path from Account through Purse to Coins; Till adds to the purse, and the purse's notification
 * runs ShowCoins. Models and controllers come from InstanceManager, so the view and the controller
 * work on the same account. The remaining tests cover click intervals, click sounds and the
 * messages for missing children or controls.
 */
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "frame/core/binding/BindControlEvent.h"
#include "frame/core/binding/BindModelAttribute.h"
#include "frame/core/binding/ExtendsUtils.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/TestContent.h"
#include "tests/support/User.h"
#include "widgets/input/buttons/UIButtonScale.h"

namespace qz::test {
namespace {

using engine::GameObject;

class Purse : public QZModel {
    QZ_TYPE(Purse, QZModel, "Test.Controls.Purse")

public:
    void Add(int amount) {
        coins += amount;
        // The text must match the last name of the path in Stall's binding, or the view would not
        // hear of the change.
        NotifyPropertyChanged("Coins");
    }

    int coins = 0;
};

class Account : public QZModel {
    QZ_TYPE(Account, QZModel, "Test.Controls.Account")

public:
    // The binding path passes through this property to reach the inner model, so it has to be
    // readable by name. "Coins" ends the path and needs only the notification.
    static void Describe(TypeBuilder<Account>& type) { type.Property("Purse", &Account::purse); }

    void ReplacePurse() {
        purse = New<Purse>();
        NotifyPropertyChanged("Purse");
    }

    std::shared_ptr<Purse> purse = New<Purse>();
};

class Till : public QZController {
    QZ_TYPE(Till, QZController, "Test.Controls.Till")

public:
    void Buy() { InstanceManager::GetModel<Account>()->purse->Add(10); }
};

class Stall : public QZBehaviour {
    QZ_TYPE(Stall, QZBehaviour, "Test.Controls.Stall")

public:
    static void Describe(TypeBuilder<Stall>& type) {
        type.Mark(EnableAttributeBinding());
        type.Field("coins", &Stall::coins, BindObject("Coins"));
        type.Method("Buy", &Stall::Buy, BindButtonEvent("Buy"));
        type.Method("Gift", &Stall::Gift, BindButtonEvent("Gift", 0.5f));
        type.Method("Mute", &Stall::Mute, BindToggleEvent("Mute"));
        type.Method("Volume", &Stall::Volume, BindSliderEvent("Volume"));
        type.Method("ShowCoins", &Stall::ShowCoins, BindModelAttribute(TypeOf<Account>(), "Purse", "Coins"));
        // Listens to the purse being replaced, while the binding above listens to a change inside
        // the current purse.
        type.Method("FollowPurse", &Stall::FollowPurse, BindModelAttribute(TypeOf<Account>(), "Purse", false, false));
    }
    using QZBehaviour::BindObjectsAndEvents;

    Ref<engine::Text> coins;
    std::string calls;

private:
    void Start() override { bindings_.BindAllFromAttributes(); }
    void Buy() { InstanceManager::GetController<Till>()->Buy(); }
    // A handler may be a coroutine. The closing bracket comes a frame later, so "()" proves that
    // the routine was also resumed.
    Routine Gift() {
        calls += "(";
        co_yield NextFrame();
        calls += ")";
    }
    void Mute(bool on) { calls += on ? "on" : "off"; }
    void Volume(float value) { calls += Value(value).ToString(); }
    void ShowCoins() { coins->SetText(std::to_string(InstanceManager::GetModel<Account>()->purse->coins)); }
    void FollowPurse() {
        // The rebinding moves ShowCoins from the old purse to the new one. The new purse has not
        // notified anyone yet, so the text has to be refreshed by hand.
        bindings_.RebindAllModelsFromAttribute();
        ShowCoins();
    }

    BindHelper bindings_{*this};
};

class ControlBinding : public FrameworkTest {
protected:
    static Ref<Stall> MakeStall() {
        // The two buttons are placed 200 apart so that a tap on one does not land on the other.
        return MakeObject(R"({"Canvas": {}, "GraphicRaycaster": {}, "Stall": {}, "children": {
            "Coins": {"Text": {}}, "Mute": {"Toggle": {}}, "Volume": {"Slider": {}},
            "Buy": {"RectTransform": {"anchoredPosition": [0, 200]}, "Image": {}, "Button": {}},
            "Gift": {"RectTransform": {"anchoredPosition": [0, 400]}, "Image": {}, "Button": {}}}})")
            ->GetComponent<Stall>();
    }

    void Tap(const Ref<Stall>& stall, const char* child) { User(*this).Tap(stall->GetTransform()->Find(child)); }
};

TEST_F(ControlBinding, AClickChangesAModelThroughAControllerAndTheViewFollowsEvenANewModel) {
    const auto stall = MakeStall();
    // Start makes bindings as well, and each tap must still add its 10 only once to reach 20.
    stall->BindObjectsAndEvents();
    Tap(stall, "Buy");
    Tap(stall, "Buy");
    EXPECT_EQ(stall->coins->GetText(), "20");

    const auto account = InstanceManager::GetModel<Account>();
    const auto old = account->purse;
    account->ReplacePurse();
    EXPECT_EQ(stall->coins->GetText(), "0");
    // A marker text: if the old purse were still bound, its change would overwrite this.
    stall->coins->SetText("untouched");
    old->Add(1);
    EXPECT_EQ(stall->coins->GetText(), "untouched");
    Tap(stall, "Buy");
    EXPECT_EQ(stall->coins->GetText(), "10");

    stall->GetComponentInChildren<engine::Toggle>()->SetIsOn(true);
    stall->GetComponentInChildren<engine::Slider>()->SetValue(0.5f);
    EXPECT_EQ(stall->calls, "on0.5");
}

TEST_F(ControlBinding, InstancesShareTheClickIntervalAndARefusedClickStillSounds) {
    int sounds = 0;
    ExtendsUtils::onClickSoundCallback = [&] { ++sounds; };
    const auto first = MakeStall();
    // Waits out more than Gift's interval of 0.5 before the first tap.
    StepFor(0.6);
    Tap(first, "Gift");
    const auto second = MakeStall();
    StepFor(0.2);
    Tap(second, "Gift");
    // Only 0.2 has passed since the tap on the other stall, and the interval is shared, so this
    // one is refused. After 0.3 more the next is accepted.
    EXPECT_EQ(second->calls, "");
    StepFor(0.3);
    Tap(second, "Gift");
    Step();
    EXPECT_EQ(first->calls + second->calls, "()()");
    // Three taps give three sounds although one was refused.
    EXPECT_EQ(sounds, 3);

    Event<> click;
    ExtendsUtils::AddSoundClick(click, [&] { sounds *= 10; });
    click();
    // The sound comes before the action: 3 becomes 4 and then 40. The other order would give 31.
    EXPECT_EQ(sounds, 40);
}

TEST_F(ControlBinding, AnAntiFrequentClickRestsTheButtonUnlessTheViewGoesFirst) {
    const auto object = MakeObject(R"({"Canvas": {}, "GraphicRaycaster": {}, "QZBehaviour": {}, "children": {
        "Buy": {"Image": {}, "Button": {}}}})");
    const auto view = object->GetComponent<QZBehaviour>();
    const auto button = object->GetComponentInChildren<engine::Button>();
    EXPECT_FALSE(ExtendsUtils::AddSoundUIClick(button, nullptr, false));
    EXPECT_FALSE(button->GetComponent<UIButtonScale>());

    int clicks = 0;
    ExtendsUtils::AddAntiFrequentClick(button, [&] { ++clicks; }, view);
    EXPECT_TRUE(button->GetComponent<UIButtonScale>());
    User user(*this);
    user.Tap(button);
    user.Tap(button);
    // The first tap disables the button, so the second has no effect. The rest lasts about 2:
    // still disabled after 1.8, enabled again 0.3 later.
    EXPECT_EQ(clicks, 1);
    StepFor(1.8);
    EXPECT_FALSE(button->Enabled());
    StepFor(0.3);
    EXPECT_TRUE(button->Enabled());

    user.Tap(button);
    EXPECT_EQ(clicks, 2);
    // The wait belongs to the view. Once the view is gone nothing enables the button again, even
    // after 3.
    DestroyImmediate(view);
    StepFor(3);
    EXPECT_FALSE(button->Enabled());
}

TEST_F(ControlBinding, AMissingChildOrControlIsNamed) {
    const auto bare = GameObject::Create();
    // Knows one object, which has no controls, so a missing child and a missing control can be
    // told apart by their messages. The handlers can be empty because the lookup fails first.
    const BindBase::Finder find = [&](const std::string& name) { return name == "Bare" ? bare : nullptr; };
    const auto fails = [](const char* text) { return testing::ThrowsMessage<Exception>(testing::HasSubstr(text)); };
    EXPECT_THAT([&] { BindButtonEvent("Gone").BindButton({}, find); }, fails("找不到GameObject:Gone"));
    EXPECT_THAT([&] { BindButtonEvent("Bare").BindButton({}, find); }, fails("找不到Button组件:Bare"));
    EXPECT_THAT([&] { BindToggleEvent("Bare").BindToggle({}, find); }, fails("找不到Toggle组件:Bare"));
    EXPECT_THAT([&] { BindSliderEvent("Bare").BindSlider({}, find); }, fails("找不到Slider组件:Bare"));
    EXPECT_THAT([&] { BindObject("Bare").Bind(TypeOf<engine::Button>(), [](const Value&) {}, find); },
                fails("在Bare上面找不到组件类型Engine.Button"));
}

}  // namespace
}  // namespace qz::test
