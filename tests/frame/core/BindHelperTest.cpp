/*
 * Checks how marks given in Describe bind controller methods to model properties and events, and
 * how such bindings are moved, removed and run on demand. InstanceManager hands out the Hud with
 * its marks already bound. The callbacks add letters to one shared string, and reading it through
 * Calls() empties it, so an expected string shows what ran since the last read, in order. Tests
 * report a change by member name and need not alter a value.
 */
#include "frame/core/binding/BindHelper.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using namespace testing;

class Player : public QZModel {
    QZ_TYPE(Player, QZModel, "Test.Binding.Player")

public:
    static void Describe(TypeBuilder<Player>& type) {
        type.Property("Gold", &Player::gold);
        type.Field("Friend", &Player::bestFriend);
    }
    using QZModel::NotifyPropertyChanged;

    int gold = 0;
    std::shared_ptr<Player> bestFriend;
};

class Session : public QZModel {
    QZ_TYPE(Session, QZModel, "Test.Binding.Session")

public:
    static void Describe(TypeBuilder<Session>& type) { type.Property("Player", &Session::player); }
    using QZModel::NotifyPropertyChanged;

    std::shared_ptr<Player> player = New<Player>();
};

class Hud : public QZController {
    QZ_TYPE(Hud, QZController, "Test.Binding.Hud")

public:
    static void Describe(TypeBuilder<Hud>& type) {
        const Type& session = TypeOf<Session>();
        type.Field("own", &Hud::own).Private();
        // The last argument lets this path meet a null: bestFriend is unset when the Hud is bound,
        // and the first test still finds no log. The second mark relies on Session::player being
        // set.
        type.Method("Gold", &Hud::Gold, BindModelAttribute(session, "Player", "Friend", "Gold", true),
                    BindModelAttribute(session, "Player", "Gold"));
        // Session declares no property called Title; the binding goes by the name passed to
        // NotifyPropertyChanged. With these flags NotifyAllModelPropertyChangedFromAttribute
        // leaves the method out.
        type.Method("Title", &Hud::Title, BindModelAttribute(session, "Title", false, false), BindEvent("Renamed"));
        type.Method("Own", &Hud::Own, BindModelAttribute("own", "Gold"));
        type.Method("Blink", &Hud::Blink, BindModelAttribute(session, "Alarm", false, false));
        type.Method("Paid", &Hud::Paid, BindEvent("Paid"));
        type.Method("Joined", &Hud::Joined, BindEvent(TypeOf<Player>()));
    }
    using QZController::bindHelper;
    using QZController::ListenEvent;
    using QZController::TriggerEvent;

    void Gold() { calls += "G"; }
    void Title() { calls += "T"; }
    void Own() { calls += "O"; }
    void Paid(const EventListArgs& args) { calls += "P" + args[0].ToString(); }
    void Joined(Player* player) { calls += "J" + (player ? std::to_string(player->gold) : ""); }
    Routine Blink() {
        calls += "on";
        co_yield NextFrame();
        calls += "off";
    }

    std::shared_ptr<Player> own = New<Player>();
    std::string calls;
};

class Binding : public test::EngineTest {
protected:
    std::string Calls() { return std::exchange(hud->calls, {}); }
    std::string Change(const auto& model, std::string_view member = "Gold") {
        model->NotifyPropertyChanged(member);
        return Calls();
    }

    // Binding the hud already needs a Session. GetModel then hands back that same instance, or
    // changes to session would not reach the hud.
    std::shared_ptr<Hud> hud = InstanceManager::GetController<Hud>();
    std::shared_ptr<Session> session = InstanceManager::GetModel<Session>();
    std::shared_ptr<Player> other = New<Player>();
};

TEST_F(Binding, MarkedMethodsFollowTheirModelsUntilTheControllerIsRemoved) {
    EXPECT_EQ(Calls(), "");
    EXPECT_THAT(logs, IsEmpty());
    EXPECT_EQ(Change(session->player), "G");
    EXPECT_EQ(Change(session, "Title"), "T");
    EXPECT_EQ(Change(hud->own), "O");

    other->gold = 3;
    EventCenter::Trigger("Renamed");
    Hud::TriggerEvent("Paid", 9);
    Hud::TriggerEvent(other);
    Hud::TriggerEvent<Player>();
    EXPECT_EQ(Calls(), "TP9J3J");

    // A listener registered straight with the event center but owned by the hud. Removing the
    // controller must drop it too, or Renamed would still add an O below.
    EventCenter::instance().listen("Renamed", {hud.get(), &Hud::Own}, hud);
    InstanceManager::RemoveTypeInstance<Hud>();
    EventCenter::Trigger("Renamed");
    EXPECT_EQ(Change(session->player), "");
    EXPECT_EQ(hud.use_count(), 1);
}

TEST_F(Binding, PathsAreResolvedAgainAfterAModelOnThemIsReplaced) {
    const auto old = std::exchange(session->player, New<Player>());
    session->player->bestFriend = other;
    EXPECT_EQ(Change(session->player), "");

    // Both paths of Gold pass through Player, so both are resolved again and each runs the method
    // at once: GG. Until then the bindings sit on the old player.
    hud->RebindModel(TypeOf<Session>(), "Player");
    EXPECT_EQ(Calls(), "GG");
    EXPECT_EQ(Change(old), "");
    EXPECT_EQ(Change(session->player), "G");
    EXPECT_EQ(Change(other), "G");

    // A path works as a prefix here: this removes the binding on Player, Friend, Gold but not the
    // one on Player, Gold. Title, Longer is longer than the bound path and matches nothing, so T
    // still comes below.
    hud->UnbindModel(TypeOf<Session>(), {"Player", "Friend"});
    hud->UnbindModel(TypeOf<Session>(), {"Title", "Longer"});
    hud->UnbindModel({"own"});
    EXPECT_EQ(Change(other) + Change(hud->own), "");
    EXPECT_EQ(Change(session->player) + Change(session, "Title"), "GT");

    hud->RebindAllModelsFromAttribute();
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(Change(other) + Change(hud->own), "GO");
}

TEST_F(Binding, MovesToAnotherInstance) {
    hud->BindModel(session->player, "Gold", {hud.get(), &Hud::Own}, false);
    // With true only the binding made by hand moves, so O runs and the marked Gold stays on the
    // old player. The later call with false, false moves that one too, without running it: OG.
    hud->RebindModel(session->player, other, true);
    EXPECT_EQ(Calls(), "O");
    EXPECT_EQ(Change(session->player), "G");
    hud->RebindModel(session->player, other, false, false);
    EXPECT_EQ(Change(other), "OG");

    hud->RebindModel(nullptr, other);
    EXPECT_EQ(TakeLogs("RebindModel时oldModel为空"), 1);
    EXPECT_THROW(hud->RebindModel(other, nullptr), ArgumentNullException);
}

TEST_F(Binding, OneCallbackMayServeSeveralMembersButNoneTwice) {
    const Action note = [&] { hud->calls += "n"; };
    hud->BindModel(other, "Gold", note);
    hud->BindModel(other, "Level", note, false);
    // Skipped without running note. The single n comes from the first binding, because Level is
    // bound with false.
    hud->BindModel(other, "Gold", note);
    EXPECT_EQ(Calls(), "n");
    EXPECT_EQ(TakeLogs("重复绑定方法！已跳过！"), 1);

    // The marks are bound already, so a second scan skips five model marks (two on Gold, one each
    // on Title, Own and Blink) and three event marks.
    hud->bindHelper().BindAllFromAttributes();
    EXPECT_EQ(TakeLogs("跳过完全相同的BindModel特性重复绑定"), 5);
    EXPECT_EQ(TakeLogs("重复绑定事件监听！已跳过！"), 3);

    hud->UnbindModel(other, "Gold", note);
    hud->UnbindModel(session->player, "Gold", {hud.get(), &Hud::Gold});
    EXPECT_EQ(Change(other) + Change(session->player), "");
    EXPECT_EQ(Change(other, "Level"), "n");
}

TEST_F(Binding, RunsEachMatchingCallbackOnceOnDemand) {
    hud->UnbindModel(session, "Alarm");
    hud->BindModel(other, "Gold", {hud.get(), &Hud::Gold}, false);
    hud->BindModel(other, "Level", [&] { hud->calls += "L"; }, false);
    // A method with several matching bindings runs once: Gold sits on session->player and on
    // other, yet the first case has one G. An empty path after a type selects all bindings under
    // it, while an empty path alone throws.
    const std::pair<Action, std::string> cases[] = {
        {[&] { hud->NotifyAllModelPropertyChanged(); }, "GTOL"},
        {[&] { hud->NotifyAllModelPropertyChangedFromAttribute(); }, "GO"},
        {[&] { hud->NotifyModelPropertyChanged(other); }, "GL"},
        {[&] { hud->NotifyModelPropertyChanged(other, "Level"); }, "L"},
        {[&] { hud->NotifyModelPropertyChanged(TypeOf<Session>(), {}); }, "GT"},
        {[&] { hud->NotifyModelPropertyChanged({"own", "Gold"}); }, "O"},
    };
    for (const auto& [notify, expected] : cases) {
        notify();
        EXPECT_EQ(Calls(), expected);
    }
    EXPECT_THROW(hud->NotifyModelPropertyChanged(MemberPath()), ArgumentException);
}

TEST_F(Binding, CallbackThatBindsItselfAnewRunsOnce) {
    Action bind;
    bind = [&] {
        const auto callback = [&] {
            hud->calls += "r";
            hud->UnbindModel(other);
            // A binding made during a change waits for the next one. Should it run in the same
            // pass, this check would end the chain at five letters.
            if (hud->calls.size() < 5) bind();
        };
        hud->BindModel(other, "Gold", callback, false);
    };
    bind();
    EXPECT_EQ(Change(other), "r");
    EXPECT_EQ(Change(other), "r");
}

TEST_F(Binding, RoutinesRunOnTheSystemManagerAndOutlastTheController) {
    engine::GameObject::Create()->AddComponent<SystemManager>();
    // Binding runs the method at once, so this "on" comes from BindModel. The change after
    // unbinding adds nothing, or the string would be "onon".
    hud->BindModel(other, "Gold", {hud.get(), &Hud::Blink});
    hud->UnbindModel(other, "Gold", {hud.get(), &Hud::Blink});
    EXPECT_EQ(Change(other), "on");
    Step(2);
    EXPECT_EQ(Calls(), "off");

    EXPECT_EQ(Change(session, "Alarm"), "on");
    hud->Dispose();
    Step(2);
    EXPECT_EQ(Calls(), "off");
}

TEST_F(Binding, TypedListenerTakesTheFirstArgument) {
    hud->ListenEvent<Player>("Left", {hud.get(), [&](std::shared_ptr<Player> player) { hud->Joined(player.get()); }});
    // The extra argument is logged and dropped, and other has gold 0: J0. The Session on the next
    // line fails the cast and does not reach the callback.
    EventCenter::Trigger("Left", other, 2);
    EventCenter::Trigger("Left", session);
    EXPECT_EQ(Calls(), "J0");
    EXPECT_EQ(TakeLogs("监听的类型事件 Test.Binding.Player 接收到了2个参数"), 1);
    EXPECT_EQ(TakeLogs("InvalidCastException"), 1);
    EXPECT_THROW(hud->ListenEvent("", {hud.get(), &Hud::Gold}), ArgumentException);
    EXPECT_THROW(hud->ListenEvent<Player>(nullptr), ArgumentNullException);

    const Delegate<void(std::shared_ptr<Player>)> join = {hud.get(),
                                                          [&](std::shared_ptr<Player>) { hud->calls += "j"; }};
    hud->ListenEvent<Player>(join);
    // Unlike marks, listeners added by hand are not checked for duplicates, so the same delegate
    // runs twice.
    hud->ListenEvent<Player>(join);
    Hud::TriggerEvent(other);
    EXPECT_EQ(Calls(), "J0jj");
}

TEST_F(Binding, AnEventBindingCannotBeWithdrawnAlone) {
    BindHelper::EventBindInfo info;
    info.eventName = "Closed";
    info.act = {hud.get(), &Hud::Title};
    info.Target = hud;
    info.SetEnable(true);
    // After the throw Enable() reads false, yet the listener stays registered and answers Closed
    // until the hud's event bindings are removed.
    EXPECT_THROW(info.SetEnable(false), NotSupportedException);
    EXPECT_FALSE(info.Enable());
    EventCenter::Trigger("Closed");
    EXPECT_EQ(Calls(), "T");

    hud->bindHelper().RemoveAllEventBindings();
    EventCenter::Trigger("Closed");
    EXPECT_EQ(Calls(), "");
}

TEST_F(Binding, WrongPathsSayWhatIsWrong) {
    const auto bind = [&](BindModelAttribute mark) {
        BindHelper::DataBindInfo info;
        info.obj = hud;
        info.AttributeBindInfo = New<BindModelAttribute>(std::move(mark));
        info.act = {hud.get(), &Hud::Gold};
        hud->bindHelper().BindModel(info);
    };
    // The last name is the member to watch, and the names before it lead to the model. So own,
    // Gold, Digits ends at an Int32, while a fourth name makes the walk look for Digits inside the
    // number 0.
    const std::pair<BindModelAttribute, std::string> cases[] = {
        {{"missing", "Gold"}, "Test.Binding.Hud 中找不到属性或字段：missing"},
        {{"own", "Gold", "Digits", "Last"}, "0 中找不到属性或字段：Digits"},
        {{"own", "Friend", "Gold"}, "找到的属性或字段的值为null：Friend  绑定信息：obj: Test.Binding.Hud\n"},
        {{"own", "Gold", "Digits"}, "要观察的实例类型 Int32 必须继承自 Observable ！"},
        {{TypeOf<Hud>(), "Gold"}, "要观察的实例类型 Hud 必须继承自 Observable ！"},
    };
    for (const auto& c : cases) EXPECT_THAT([&] { bind(c.first); }, ThrowsMessage<Exception>(StartsWith(c.second)));

    // An unknown last name is merely logged; the binding goes through and runs Gold.
    bind({"own", "Silver"});
    EXPECT_EQ(TakeLogs("可观察对象Test.Binding.Player中没有找到公开属性：Silver"), 1);
    EXPECT_EQ(Calls(), "G");
}

class Misfit : public Object {
    QZ_TYPE(Misfit, Object, "Test.Binding.Misfit")

public:
    static void Describe(TypeBuilder<Misfit>& type) {
        type.Method("Fade", &Misfit::Fade, BindModelAttribute(TypeOf<Session>(), "Title"));
        type.Method("Take", &Misfit::Take, BindModelAttribute(TypeOf<Session>(), "Title"), BindEvent(TypeOf<Player>()));
    }

    Routine Fade() { co_return; }
    void Take(Session*) {}
};

TEST_F(Binding, ScanRefusesMethodsThatDoNotFit) {
    const auto misfit = New<Misfit>();
    BindHelper helper(*misfit);
    // Fade is logged and passed over, then the parameter of Take makes the scan throw. The flags
    // pick model marks here and event marks in the second scan, where Take expects a Session but
    // the event carries a Player.
    EXPECT_THAT([&] { helper.BindAllFromAttributes(true, false); },
                ThrowsMessage<Exception>(StrEq("BindModel特性标记的方法不能有参数！")));
    EXPECT_EQ(TakeLogs("绑定的协程方法 Fade 所在的类 Misfit 没有提供协程启动器！"), 1);
    EXPECT_THAT([&] { helper.BindAllFromAttributes(false, true); },
                ThrowsMessage<Exception>(StartsWith("Test.Binding.Misfit Test.Binding.Player  绑定事件出错")));
}

}  // namespace
}  // namespace qz
