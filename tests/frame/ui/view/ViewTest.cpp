#include "engine/ui/text/Text.h"
#include "frame/core/audio/SoundEngine.h"
#include "frame/core/binding/BindModelAttribute.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/model/QZModel.h"
#include "frame/ui/binding/ObservableObject.h"
#include "frame/ui/binding/context/BindingContext.h"
#include "frame/ui/binding/registry/QZCammandBinder.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "tests/support/Sound.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using namespace engine;
using testing::ElementsAre;

std::vector<std::string> journal;

class Player : public QZModel {
    QZ_TYPE(Player, QZModel, "Test.View.Player")

public:
    static void Describe(TypeBuilder<Player>& type) { type.Property("Level", &Player::level); }
    void Promote() {
        ++level;
        NotifyPropertyChanged("Level");
    }

    int level = 1;
};

class Purse : public ObservableObject, public ICammandProvider {
    QZ_TYPE(Purse, ObservableObject, "Test.View.Purse", ICammandProvider)

public:
    static void Describe(TypeBuilder<Purse>& type) {
        type.Property("Gold", &Purse::gold_);
        type.Method("Earn", &Purse::Earn, CmdAttribute("earn"));
    }
    void Earn() { Set(gold_, gold_ + 10, "Gold"); }

private:
    int gold_ = 5;
};

/// Opens up what a view keeps for its subclasses.
class OpenView : public QZViewBehaviour {
    QZ_TYPE(OpenView, QZViewBehaviour, "Test.View.OpenView")

public:
    using QZViewBehaviour::LoadChildPanel;
    using QZViewBehaviour::PlaySound;
    using QZViewBehaviour::PlayVoice;
    using QZViewBehaviour::Show;
};

class HudView : public QZViewBehaviour {
    QZ_TYPE(HudView, QZViewBehaviour, "Test.View.HudView")

public:
    static void Describe(TypeBuilder<HudView>& type) {
        type.Method("ShowLevel", &HudView::ShowLevel, BindModelAttribute(TypeOf<Player>(), "Level"));
        type.Method("OnMail", &HudView::OnMail, BindEvent("Mail"));
    }

protected:
    void Awake() override {
        QZViewBehaviour::Awake();
        ListenEvent<Player>([](const std::shared_ptr<Player>&) { journal.push_back("player"); });
    }

private:
    Routine ShowLevel() {
        journal.push_back("level " + std::to_string(InstanceManager::GetModel<Player>()->level));
        co_return;
    }
    void OnMail() { journal.push_back("mail"); }
};

class Card : public Script {
    QZ_TYPE(Card, Script, "Test.View.Card")

public:
    static void Describe(TypeBuilder<Card>& type) { type.Mark(BindPrefab("UI/Card")); }
};

class GoldCard : public Card {
    QZ_TYPE(GoldCard, Card, "Test.View.GoldCard")
};

class LostCard : public Script {
    QZ_TYPE(LostCard, Script, "Test.View.LostCard")

public:
    static void Describe(TypeBuilder<LostCard>& type) { type.Mark(BindPrefab("UI/Lost")); }
};

class ViewTest : public UiTest {
protected:
    ViewTest() {
        content.Add("UI/Card.template.json", R"({"RectTransform": {}})");
        content.Add("UI/Hud.template.json", R"({
            "RectTransform": {},
            "BindingContext": {"BinderLst": ["Gold1:TextBinder", "Earn1:ClickEvtBinder"]},
            "children": {
                "Gold1": {"Text": {}, "TextBinder": {"LabelBinding": {"MemberName": "Gold"}}},
                "Gold2": {"Text": {},
                          "QZTextBinder": {"ModelFullName": "Test.View.Purse", "LabelBinding": {"MemberName": "Gold"}}},
                "Earn1": {"RectTransform": {"anchoredPosition": [0, 200]}, "Image": {},
                          "ClickEvtBinder": {"CmdBinding": {"MemberName": "earn"}}},
                "Earn2": {"RectTransform": {"anchoredPosition": [0, -200]}, "Image": {},
                          "QZClickEvtBinder": {"cmdMemberName": "earn"}}}})");
    }

    /// The view of a new panel on the stage.
    Ref<OpenView> MakeView(std::string_view json = R"({"RectTransform": {}})") {
        const Ref<GameObject> prefab = MakeObject(json);
        panel = stage->AddPanel(PanelDescriptor(prefab, &TypeOf<OpenView>()));
        DestroyImmediate(prefab);
        return panel->GetComponentInChildren<OpenView>();
    }
    static auto CountCards() {
        return std::ranges::count(GameObject::All(), "Card(Clone)", [](const auto& object) { return object->Name(); });
    }

    Ref<UIPanel> panel;
};

TEST_F(ViewTest, APanelFollowsItsModelsAndRunsCommandsUntilItIsDestroyed) {
    panel = stage->AddPanel(PanelDescriptor::FromPath("UI/Hud", &TypeOf<HudView>()));
    ASSERT_TRUE(StepUntil([&] { return panel->Loaded(); }));
    const auto view = panel->GetComponentInChildren<HudView>();
    const auto purse = New<Purse>();
    view->GetComponent<BindingContext>()->SetModel(purse);
    view->GetComponent<BindingContext>()->SetCmdProvider(purse);
    panel->SetBindersModel(purse);
    view->GetComponent<QZClickEvtBinder>("Earn2")->SetCmdProvider(purse);
    Step();
    user.Tap(view->Find("Earn1"));
    user.Tap(view->Find("Earn2"));
    EXPECT_EQ(view->GetComponent<Text>("Gold1")->GetText(), "25");
    EXPECT_EQ(view->GetComponent<Text>("Gold2")->GetText(), "25");

    const auto player = InstanceManager::GetModel<Player>();
    const auto stir = [&] {
        player->Promote();
        purse->Earn();
        EventCenter::Trigger("Mail");
        EventCenterExtension::trigger(EventCenter::instance(), TypeOf<Player>(), player);
        StepFor(1.2);
    };
    // On another object, which outlives the view.
    view->Schedule(stage->GetGameObject(), 1, 1, 100, [] { journal.push_back("tick"); });
    view->Schedule(2, [] { journal.push_back("too late"); });
    view->Unschedule(view->Schedule(0.5f, [] { journal.push_back("cancelled"); }));
    stir();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("level 1", "level 2", "mail", "player", "tick"));

    view->Dispose();
    Step();
    EXPECT_FALSE(panel);
    stir();
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(ViewTest, ATimerThatDestroysItsViewInsideTheCallRunsNoMore) {
    const Ref<OpenView> view = MakeView();
    int runs = 0;
    view->Schedule(stage->GetGameObject(), 0, 0.1f, 5, [&](float) {
        ++runs;
        DestroyImmediate(panel->GetGameObject());
    });
    StepFor(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ViewTest, FindsDescendantsByNameAndByPath) {
    const Ref<OpenView> view = MakeView(R"({"RectTransform": {}, "children": {
        "Head": {"children": {"Icon": {}, "Row": {"children": {"Price": {}}}}}, "Row": {}, "Icon": {}}})");
    const Ref<Transform> root = view->GetTransform();
    EXPECT_EQ(view->Find("Icon"), root->Find("Icon"));
    EXPECT_EQ(view->Find("Row/Price"), root->Find("Head/Row/Price"));
    EXPECT_FALSE(view->Find("Icon/Price"));
    EXPECT_FALSE(view->GetComponent<Card>("Price"));
    const Ref<Card> added = view->GetOrAddComponent<Card>("Price");
    EXPECT_EQ(view->GetOrAddComponent<Card>("Price"), added);

    EXPECT_FALSE(view->Find(""));
    EXPECT_EQ(TakeLogs("CommTool.GetChildNode获取节点路径为空！"), 1);
    EXPECT_FALSE(view->GetOrAddComponent<Card>("Foot"));
    EXPECT_EQ(TakeLogs("CommTool.GetComponent获取节点失败！Foot"), 1);
}

TEST_F(ViewTest, ChildPanelsGoInsideItsOwnAndNeedAStage) {
    const Ref<OpenView> view = MakeView();
    const Ref<UIPanel> child = view->LoadChildPanel("UI/Card", nullptr);
    const Ref<UIPanel> orphan = GameObject::Create()->AddComponent<OpenView>()->LoadChildPanel("UI/Card", nullptr);
    ASSERT_TRUE(StepUntil([&] { return child->Loaded() && orphan->Loaded(); }));
    EXPECT_EQ(child->GetTransform()->Parent(), panel->GetTransform());
    EXPECT_FALSE(orphan->GetTransform()->Parent());
    view->Show(false);
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());

    DestroyImmediate(stage);
    const auto objects = GameObject::All(true).size();
    EXPECT_FALSE(view->LoadChildPanel("UI/Card", nullptr));
    EXPECT_EQ(TakeLogs("no stage is current"), 1);
    EXPECT_EQ(GameObject::All(true).size(), objects);
}

TEST_F(ViewTest, InstantiatesBoundTemplatesForAContainerThatIsStillThere) {
    const Ref<OpenView> view = MakeView();
    const auto gone = GameObject::Create()->AddComponent<QZBehaviour>();
    struct PlainList : IReleaseList {
    } plain;
    const auto note = [](const Ref<Component>& made) { journal.push_back(made ? made->GetType().Name() : "none"); };

    view->InstantiatePrefab(TypeOf<Card>(), note, gone.Get());
    view->InstantiatePrefab(TypeOf<Card>(), note, &plain);
    view->InstantiatePrefab<GoldCard>(note);
    DestroyImmediate(gone);
    ASSERT_TRUE(StepUntil([] { return !journal.empty(); }));
    view->InstantiatePrefab<LostCard>(note);
    ASSERT_TRUE(StepUntil([] { return journal.size() > 1; }));
    EXPECT_THAT(journal, ElementsAre("GoldCard", "none"));
    EXPECT_EQ(TakeLogs("加载预制体失败！加载路径：UI/Lost"), 1);
    EXPECT_EQ(CountCards(), 1);

    EXPECT_FALSE(view->InstantiatePrefab(TypeOf<OpenView>(), note));
    EXPECT_EQ(TakeLogs("OpenView类没有与预制体绑定"), 1);
    EXPECT_FALSE(view->InstantiatePrefab(TypeOf<Player>(), note));
    EXPECT_EQ(TakeLogs("必须继承自"), 1);

    EXPECT_TRUE(view->InstantiatePrefabSync<Card>());
    for (const Type* type : {&TypeOf<LostCard>(), &TypeOf<OpenView>(), &TypeOf<Player>()})
        EXPECT_THROW(view->InstantiatePrefabSync(*type), Exception);
    EXPECT_EQ(CountCards(), 2);
    TakeLogs("Lost");
}

TEST_F(ViewTest, ItsSoundsPlayInTheirGroupsAndEndWithIt) {
    const MixCapture mix;
    InstanceManager::GetController<SoundEngine>()->SetSoundVolume(0.5f, SoundGroup::Voice);
    const Ref<OpenView> view = MakeView();
    view->PlaySound(SteadyClip(0.1f, 0.1f, "Loop"), true);
    view->PlayVoice(SteadyClip(0.4f, 0.5f, "Once"));
    StepFor(0.3);
    EXPECT_EQ(mix.Level(), 30);
    StepFor(0.5);
    EXPECT_EQ(mix.Level(), 10);
    view->Dispose();
    Step(3);
    EXPECT_EQ(mix.Level(), 0);
}

}  // namespace
}  // namespace qz::test
