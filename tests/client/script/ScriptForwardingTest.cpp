#include "client/script/AnimationNotifiers.h"
#include "client/script/FrameNotifiers.h"
#include "client/script/InputNotifiers.h"
#include "client/script/PhysicsNotifiers.h"
#include "client/script/SceneNotifiers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz {
namespace {

using namespace engine;
using ::testing::ElementsAre;

/// Notes every call that reaches it, with the arguments that can be shown; keeps the others to compare.
class RecordingProxy : public Object, public IScriptBehaviourProxy {
    QZ_TYPE(RecordingProxy, Object, "Test.Script.RecordingProxy", IScriptBehaviourProxy)

public:
    std::string Take() { return Join(" ", std::exchange(calls, {})); }

    void HandleCreated() override { Note("Created"); }
    void HandleEnabled() override { Note("Enabled"); }
    void HandleStarted() override { Note("Started"); }
    void HandleDisabled() override { Note("Disabled"); }
    void HandleDestroyed() override { Note("Destroyed"); }
    void OnPooledAlloc(const Ref<Component>& spawner) override {
        Note("PooledAlloc");
        last = spawner.Get();
    }
    void OnPooledGet() override { Note("PooledGet"); }
    void OnPooledRelease() override { Note("PooledRelease"); }
    void HandleFrame() override { Note("Frame"); }
    void HandleFixedStep() override { Note("FixedStep"); }
    void HandleLateFrame() override { Note("LateFrame"); }
    void OnKeyFrameI(int value) override { Note(Format("KeyFrameI({0})", value)); }
    void OnKeyFrameS(const std::string& value) override { Note("KeyFrameS(" + value + ")"); }
    void OnAnimatorStateEnter(AnimatorEventDispatcher& dispatcher, int hash, float speed) override {
        Note(Format("StateEnter({0},{1},{2})", dispatcher.GetAction(), hash, speed));
        last = &dispatcher;
    }
    void OnAnimatorStateExit(AnimatorEventDispatcher& dispatcher, int hash) override {
        Note(Format("StateExit({0},{1})", dispatcher.GetAction(), hash));
    }
    void HandlePointerClick(PointerEventData& event) override { Seen("PointerClick", &event); }
    void HandlePointerDown(PointerEventData& event) override { Seen("PointerDown", &event); }
    void HandlePointerUp(PointerEventData& event) override { Seen("PointerUp", &event); }
    void HandlePointerEnter(PointerEventData& event) override { Seen("PointerEnter", &event); }
    void HandlePointerExit(PointerEventData& event) override { Seen("PointerExit", &event); }
    void HandleScroll(PointerEventData& event) override { Seen("Scroll", &event); }
    void HandleInitializePotentialDrag(PointerEventData& event) override { Seen("PotentialDrag", &event); }
    void HandleBeginDrag(PointerEventData& event) override { Seen("BeginDrag", &event); }
    void HandleDrag(PointerEventData& event) override { Seen("Drag", &event); }
    void HandleDrop(PointerEventData& event) override { Seen("Drop", &event); }
    void HandleEndDrag(PointerEventData& event) override { Seen("EndDrag", &event); }
    void HandleMove(AxisEventData& event) override { Seen("Move", &event); }
    void HandleCancel(BaseEventData& event) override { Seen("Cancel", &event); }
    void HandleDeselect(BaseEventData& event) override { Seen("Deselect", &event); }
    void HandleSelect(BaseEventData& event) override { Seen("Select", &event); }
    void HandleSubmit(BaseEventData& event) override { Seen("Submit", &event); }
    void HandleUpdateSelected(BaseEventData& event) override { Seen("UpdateSelected", &event); }
    void HandleMouseDown() override { Note("MouseDown"); }
    void HandleMouseDrag() override { Note("MouseDrag"); }
    void HandleMouseEnter() override { Note("MouseEnter"); }
    void HandleMouseExit() override { Note("MouseExit"); }
    void HandleMouseOver() override { Note("MouseOver"); }
    void HandleMouseUp() override { Note("MouseUp"); }
    void HandleMouseUpAsButton() override { Note("MouseUpAsButton"); }
    void HandleCollisionEnter(const Collision& c) override { Seen("CollisionEnter", &c); }
    void HandleCollisionExit(const Collision& c) override { Seen("CollisionExit", &c); }
    void HandleCollisionStay(const Collision& c) override { Seen("CollisionStay", &c); }
    void HandleTriggerEnter(const Ref<Collider>& c) override { Seen("TriggerEnter", c.Get()); }
    void HandleTriggerExit(const Ref<Collider>& c) override { Seen("TriggerExit", c.Get()); }
    void HandleTriggerStay(const Ref<Collider>& c) override { Seen("TriggerStay", c.Get()); }
    void HandleCollisionStay2D(const Collision2D& c) override { Seen("CollisionStay2D", &c); }
    void HandleCollisionEnter2D(const Collision2D& c) override { Seen("CollisionEnter2D", &c); }
    void HandleCollisionExit2D(const Collision2D& c) override { Seen("CollisionExit2D", &c); }
    void HandleTriggerEnter2D(const Ref<Collider2D>& c) override { Seen("TriggerEnter2D", c.Get()); }
    void HandleTriggerExit2D(const Ref<Collider2D>& c) override { Seen("TriggerExit2D", c.Get()); }
    void HandleTriggerStay2D(const Ref<Collider2D>& c) override { Seen("TriggerStay2D", c.Get()); }
    void HandleJointBreak(float force) override { Note(Format("JointBreak({0})", force)); }
    void HandleChildrenChanged() override { Note("ChildrenChanged"); }
    void HandleParentChanged() override { Note("ParentChanged"); }
    void OnSceneLoaded() override { Note("SceneLoaded"); }
    void HandlePostRender() override { Note("PostRender"); }
    void HandlePreCull() override { Note("PreCull"); }
    void HandlePreRender() override { Note("PreRender"); }
    void HandleRenderImage(const std::shared_ptr<RenderTexture>& source,
                           const std::shared_ptr<RenderTexture>& destination) override {
        Note(source == RenderTexture::OfScreen() && destination == source ? "RenderImage" : "RenderImage?");
    }
    void HandleRenderObject() override { Note("RenderObject"); }
    void HandleWillRenderObject() override { Note("WillRenderObject"); }
    void HandleBecameInvisible() override { Note("BecameInvisible"); }
    void HandleBecameVisible() override { Note("BecameVisible"); }
    void HandleParticleCollision(const Ref<GameObject>& other) override { Seen("ParticleCollision", other.Get()); }
    void HandleControllerColliderHit(const ControllerColliderHit& hit) override { Seen("ControllerHit", &hit); }
    void HandleFocus(bool focused) override { Note(Format("Focus({0})", focused)); }
    void HandlePause(bool paused) override { Note(Format("Pause({0})", paused)); }
    void HandleQuit() override { Note("Quit"); }
    void HandleAnimatorIK(int layer) override { Note(Format("AnimatorIK({0})", layer)); }
    void HandleAnimatorMove() override { Note("AnimatorMove"); }
    void HandleBeforeParentChanged() override { Note("BeforeParentChanged"); }
    void HandleCanvasGroupChanged() override { Note("CanvasGroupChanged"); }
    void HandleCanvasHierarchyChanged() override { Note("CanvasHierarchyChanged"); }
    void HandleDidApplyAnimationProperties() override { Note("DidApplyAnimationProperties"); }
    void HandleRectDimensionsChange() override { Note("RectDimensionsChange"); }

    std::vector<std::string> calls;
    /// What the last call that carries an argument by reference was given.
    const void* last = nullptr;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
    void Seen(std::string call, const void* argument) {
        Note(std::move(call));
        last = argument;
    }
};

class ScriptForwarding : public test::EngineTest {
protected:
    ScriptForwarding() {
        ScriptBehaviourBinder::proxyCreator = [this](ScriptBehaviourBinder& binder) {
            made.push_back(binder.scriptName);
            const auto proxy = New<RecordingProxy>();
            proxies.push_back(proxy);
            return proxy;
        };
    }
    ~ScriptForwarding() override { ScriptBehaviourBinder::proxyCreator = nullptr; }

    /// A binder for the script, and the notifiers on the same object, all set up before any is created, as a
    /// template would have them.
    template <class... Notifiers>
    Ref<ScriptBehaviourBinder> Bind(const Ref<GameObject>& object, std::string scriptName = "Game.Script") {
        const bool active = object->ActiveSelf();
        object->SetActive(false);
        const auto binder = object->AddComponent<ScriptBehaviourBinder>();
        binder->scriptName = std::move(scriptName);
        ((object->AddComponent<Notifiers>()->binder = binder), ...);
        object->SetActive(active);
        return binder;
    }

    RecordingProxy& Proxy(std::size_t index = 0) {
        if (index >= proxies.size()) throw ArgumentOutOfRangeException("No such proxy");
        return *proxies[index];
    }

    std::vector<std::string> made;
    std::vector<std::shared_ptr<RecordingProxy>> proxies;
};

TEST_F(ScriptForwarding, TheBinderMakesItsProxyAtCreationAndForwardsLifecycleAndPool) {
    const auto object = GameObject::Create("holder");
    const auto binder = Bind(object);
    EXPECT_EQ(binder->ToString(), "Game.Script");
    EXPECT_EQ(binder->ReleaseFrame(), 0);
    ASSERT_THAT(made, ElementsAre("Game.Script"));
    EXPECT_EQ(Proxy().Take(), "Created Enabled");
    Step();
    EXPECT_EQ(Proxy().Take(), "Started");

    const auto spawner = GameObject::Create("spawner")->AddComponent<ScriptBehaviourBinder>();
    IPoolable& pooled = *binder.Get();
    pooled.OnPooledAlloc(spawner);
    pooled.OnPooledGet();
    pooled.OnPooledRelease();
    EXPECT_EQ(Proxy().Take(), "PooledAlloc PooledGet PooledRelease");
    EXPECT_EQ(Proxy().last, spawner.Get());

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Proxy().Take(), "Disabled Enabled");
    DestroyImmediate(object);
    EXPECT_EQ(Proxy().Take(), "Disabled Destroyed");
    EXPECT_EQ(made.size(), 2);
}

TEST_F(ScriptForwarding, ABinderNeverCreatedNeverAsksAndACreatorThatGivesNoneIsAskedAgain) {
    const auto hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Bind(hidden);
    DestroyImmediate(hidden);
    EXPECT_TRUE(made.empty());

    int asked = 0;
    ScriptBehaviourBinder::proxyCreator = [&](ScriptBehaviourBinder&) -> std::shared_ptr<IScriptBehaviourProxy> {
        ++asked;
        if (asked < 3) return nullptr;
        proxies.push_back(New<RecordingProxy>());
        return proxies.back();
    };
    const auto binder = Bind<FrameNotifier>(GameObject::Create("late"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(TakeLogs("[ScriptBehaviourBinder] No proxy for the script Game.Script"), 1);
    Step(2);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Proxy().Take(), "Started Frame Frame");
    EXPECT_EQ(binder->proxy(), proxies[0]);
}

TEST_F(ScriptForwarding, FrameNotifiersOfTwoObjectsReachTheOneProxyOfTheirBinder) {
    const auto binder = Bind<FrameNotifier>(GameObject::Create("a"));
    const auto other = GameObject::Create("b");
    other->AddComponent<LateFrameNotifier>()->binder = binder;
    other->AddComponent<FixedStepNotifier>()->binder = binder;
    other->AddComponent<ApplicationNotifier>()->binder = binder;
    other->AddComponent<FrameNotifier>();
    Proxy().Take();
    Step();
    EXPECT_EQ(Proxy().Take(), "Started FixedStep Frame LateFrame");
    EXPECT_EQ(made.size(), 1);

    Application::Get().SetFocused(false);
    Application::Get().SetPaused(true);
    Application::Get().SetPaused(false);
    EXPECT_EQ(Proxy().Take(), "Focus(False) Pause(True) Pause(False)");
}

TEST_F(ScriptForwarding, HierarchyAndLayoutChangesReachTheProxy) {
    const auto canvas = GameObject::Create("canvas");
    canvas->AddComponent<RectTransform>();
    const auto object = GameObject::Create("panel", canvas->GetTransform());
    const auto rectangle = object->AddComponent<RectTransform>();
    Bind<TransformChangedNotifier, UIComponentNotifier>(object);
    Proxy().Take();

    GameObject::Create("child", object->GetTransform());
    object->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Proxy().Take(), "ChildrenChanged BeforeParentChanged ParentChanged");
    rectangle->SetSizeDelta({30, 40});
    EXPECT_EQ(Proxy().Take(), "RectDimensionsChange");
    object->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_THAT(Proxy().Take(), testing::StartsWith("CanvasGroupChanged"));
    object->AddComponent<Canvas>();
    EXPECT_THAT(Proxy().Take(), testing::HasSubstr("CanvasHierarchyChanged"));
}

TEST_F(ScriptForwarding, ContactsJointsParticlesAndTheMouseArriveWithTheirOwnArguments) {
    const auto object = GameObject::Create("body");
    Bind<CollisionNotifier, Collision2DNotifier, TriggerNotifier, Trigger2DNotifier, ControllerColliderNotifier,
         JointBreakNotifier, ParticleCollisionNotifier, MouseNotifiler>(object);
    RecordingProxy& proxy = Proxy();
    proxy.Take();
    const auto wall = GameObject::Create("wall");
    const Ref<Collider> box = wall->AddComponent<BoxCollider>();
    const Ref<Collider2D> flat = wall->AddComponent<Collider2D>();
    const Collision collision{.collider = box, .gameObject = wall, .impulse = {0, 3, 0}};
    const Collision2D collision2D{.collider = flat, .gameObject = wall};
    using enum PhysicsMessages::Contact;

    const std::vector<std::pair<std::function<void()>, const void*>> cases = {
        {[&] { PhysicsMessages::SendCollision(object, Enter, collision); }, &collision},
        {[&] { PhysicsMessages::SendCollision(object, Stay, collision); }, &collision},
        {[&] { PhysicsMessages::SendCollision(object, Exit, collision); }, &collision},
        {[&] { PhysicsMessages::SendCollision2D(object, Enter, collision2D); }, &collision2D},
        {[&] { PhysicsMessages::SendCollision2D(object, Stay, collision2D); }, &collision2D},
        {[&] { PhysicsMessages::SendCollision2D(object, Exit, collision2D); }, &collision2D},
        {[&] { PhysicsMessages::SendTrigger(object, Enter, box); }, box.Get()},
        {[&] { PhysicsMessages::SendTrigger(object, Stay, box); }, box.Get()},
        {[&] { PhysicsMessages::SendTrigger(object, Exit, box); }, box.Get()},
        {[&] { PhysicsMessages::SendTrigger2D(object, Enter, flat); }, flat.Get()},
        {[&] { PhysicsMessages::SendTrigger2D(object, Stay, flat); }, flat.Get()},
        {[&] { PhysicsMessages::SendTrigger2D(object, Exit, flat); }, flat.Get()},
        {[&] { PhysicsMessages::SendParticleCollision(object, wall); }, wall.Get()},
    };
    for (const auto& [send, argument] : cases) {
        proxy.last = nullptr;
        send();
        EXPECT_EQ(proxy.last, argument) << proxy.calls.back();
    }
    EXPECT_EQ(proxy.Take(),
              "CollisionEnter CollisionStay CollisionExit CollisionEnter2D CollisionStay2D CollisionExit2D "
              "TriggerEnter TriggerStay TriggerExit TriggerEnter2D TriggerStay2D TriggerExit2D ParticleCollision");

    const ControllerColliderHit hit{.collider = box, .moveLength = 2};
    PhysicsMessages::SendControllerColliderHit(object, hit);
    EXPECT_EQ(proxy.last, &hit);
    PhysicsMessages::SendJointBreak(object, 12.5f);
    for (const MouseMessage message : {MouseMessage::Down, MouseMessage::Drag, MouseMessage::Enter, MouseMessage::Exit,
                                       MouseMessage::Over, MouseMessage::Up, MouseMessage::UpAsButton}) {
        PhysicsMessages::SendMouse(object, message);
    }
    EXPECT_EQ(proxy.Take(),
              "ControllerHit JointBreak(12.5) MouseDown MouseDrag MouseEnter MouseExit MouseOver MouseUp "
              "MouseUpAsButton");
    object->SetActive(false);
    PhysicsMessages::SendJointBreak(object, 1);
    EXPECT_EQ(proxy.Take(), "Disabled");
}

TEST_F(ScriptForwarding, PointerDragNavigationAndSelectionEventsPassTheirDataThrough) {
    const auto object = GameObject::Create("button");
    Bind<PointerEventNotifier, DragEventNotifier, AxisEventNotifier, BaseEventNotifier>(object);
    RecordingProxy& proxy = Proxy();
    proxy.Take();
    const auto pointer = New<PointerEventData>();
    const auto axis = New<AxisEventData>();
    const auto base = New<BaseEventData>();
    const auto send = [&](auto callback, auto& data) {
        proxy.last = nullptr;
        EXPECT_TRUE(ExecuteEvents::Execute(object, data, callback));
        EXPECT_EQ(proxy.last, &data);
    };
    send(&IPointerClickHandler::OnPointerClick, *pointer);
    send(&IPointerDownHandler::OnPointerDown, *pointer);
    send(&IPointerUpHandler::OnPointerUp, *pointer);
    send(&IPointerEnterHandler::OnPointerEnter, *pointer);
    send(&IPointerExitHandler::OnPointerExit, *pointer);
    send(&IScrollHandler::OnScroll, *pointer);
    send(&IInitializePotentialDragHandler::OnInitializePotentialDrag, *pointer);
    send(&IBeginDragHandler::OnBeginDrag, *pointer);
    send(&IDragHandler::OnDrag, *pointer);
    send(&IDropHandler::OnDrop, *pointer);
    send(&IEndDragHandler::OnEndDrag, *pointer);
    send(&IMoveHandler::OnMove, *axis);
    send(&ICancelHandler::OnCancel, *base);
    send(&IDeselectHandler::OnDeselect, *base);
    send(&ISelectHandler::OnSelect, *base);
    send(&ISubmitHandler::OnSubmit, *base);
    send(&IUpdateSelectedHandler::OnUpdateSelected, *base);
    EXPECT_EQ(proxy.Take(),
              "PointerClick PointerDown PointerUp PointerEnter PointerExit Scroll PotentialDrag BeginDrag Drag Drop "
              "EndDrag Move Cancel Deselect Select Submit UpdateSelected");
}

TEST_F(ScriptForwarding, ACameraAndWhatItSeesReportTheirDrawing) {
    Screen::Get().SetResolution(40, 40);
    RenderPipeline::drawsFrames = true;
    const auto camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->GetTransform()->SetPosition({0, 0, -10});
    Bind<RenderNotifier>(camera->GetGameObject(), "Camera.Script");
    const auto sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(Texture2D::White(), {0, 0, 1, 1}, Vector2(0.5f), 1);
    Bind<RenderNotifier, VisibleNotifier>(sprite->GetGameObject(), "Sprite.Script");
    Step();
    EXPECT_EQ(Proxy(0).Take(), "Created Enabled Started PreCull PreRender RenderObject RenderImage PostRender");
    EXPECT_EQ(Proxy(1).Take(), "Created Enabled Started WillRenderObject RenderObject BecameVisible");
    sprite->SetEnabled(false);
    EXPECT_EQ(Proxy(1).Take(), "BecameInvisible");
}

TEST_F(ScriptForwarding, AnimatorStatesAndClipEventsReachTheScriptOfTheAnimatorsObject) {
    test::TestContent()
        .Add("Resources/Nod.anim.json", R"({"curves": [{"type": "Transform", "property": "localScale.y",
            "keys": [[0, 1], [0.1, 2]]}], "events": [{"time": 0.02, "functionName": "OnKeyFrameI", "argument": 7},
            {"time": 0.05, "functionName": "OnKeyFrameS", "argument": "nod"}]})")
        .Install();
    const char* const animator = R"({"Animator": {"layers": [{"name": "Base", "defaultState": "Rest", "states": [
        {"name": "Nod", "motion": "Nod", "speed": 1.5, "next": "Rest",
         "behaviours": [{"type": "AnimatorEventDispatcher", "action": "shake", "paramInt": 3, "paramFloat": 0.5,
                         "paramString": "left"}]},
        {"name": "Rest"}]}]}})";
    const auto object = test::MakeObject(animator);
    Bind<AnimationEventNotifier, AnimatorEventNotifiler, AnimatorNotifier>(object);
    RecordingProxy& proxy = Proxy();
    const int nod = Animator::StringToHash("Nod");
    EXPECT_EQ(proxy.Take(), "Created Enabled");
    object->GetComponent<Animator>()->Play("Nod");
    EXPECT_EQ(proxy.Take(), Format("StateEnter(shake,{0},1.5)", nod));
    const auto& dispatcher = *static_cast<const AnimatorEventDispatcher*>(proxy.last);
    EXPECT_EQ(dispatcher.currentStateInfo.shortNameHash, nod);
    EXPECT_EQ(dispatcher.GetParamInt(), 3);
    EXPECT_EQ(dispatcher.GetParamFloat(), 0.5f);
    EXPECT_EQ(dispatcher.GetParamString(), "left");
    EXPECT_EQ(dispatcher.GetActionHash(), Animator::StringToHash("shake"));
    EXPECT_EQ(dispatcher.GetParamStringHash(), Animator::StringToHash("left"));

    Step(5);
    EXPECT_EQ(proxy.Take(), Format("Started KeyFrameI(7) AnimatorMove KeyFrameS(nod) AnimatorMove AnimatorMove "
                                   "StateExit(shake,{0}) AnimatorMove AnimatorMove",
                                   Animator::StringToHash("Base.Nod")));
    object->GetComponent<Animator>()->DispatchIK(0);
    EXPECT_EQ(proxy.Take(), "AnimatorIK(0)");

    EXPECT_EQ(dispatcher.currentStateInfo.fullPathHash, Animator::StringToHash("Base.Nod"));

    // Without a notifier on the animator's object, a state is ignored.
    const auto bare = test::MakeObject(animator);
    ASSERT_TRUE(bare->GetComponent<Animator>()->Play("Nod"));
    const auto own = std::dynamic_pointer_cast<AnimatorEventDispatcher>(
        bare->GetComponent<Animator>()->layers[0].states[0].behaviours[0]);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->currentStateInfo.shortNameHash, 0);
    EXPECT_EQ(proxy.Take(), "");
    EXPECT_EQ(proxies.size(), 1);
}

TEST_F(ScriptForwarding, ASceneLoadIsLoggedAndForwardedWithoutArguments) {
    test::TestContent()
        .Add("scene/Cave.scene.json", R"({"Bat": {}})")
        .Add("UI/Listener.template.json", R"({"ScriptBehaviourBinder": {"scriptName": "Game.Template"},
            "LevelLoadNotifier": {"binder": ".:ScriptBehaviourBinder"}})")
        .Install();
    test::OpenPackaged("scene/cave");
    // A template listens as well, but has no script to tell.
    const auto prefab = test::OpenPackaged("ui.vessel3d")->LoadAsset<GameObject>("Listener");
    ASSERT_NE(prefab, nullptr);
    const auto object = GameObject::Create("listener");
    Bind<LevelLoadNotifier>(object);
    Proxy().Take();
    ASSERT_TRUE(SceneManager::LoadScene("Cave", LoadSceneMode::Additive));
    EXPECT_EQ(Proxy().Take(), "SceneLoaded");
    EXPECT_EQ(TakeLogs("LevelLoadNotifier OnSceneLoaded:Cave"), 1);
    EXPECT_THAT(made, ElementsAre("Game.Script"));
    DestroyImmediate(object);
    Proxy().Take();
    ASSERT_TRUE(SceneManager::LoadScene("Cave", LoadSceneMode::Additive));
    EXPECT_EQ(Proxy().Take(), "");
}

TEST_F(ScriptForwarding, BindersNotifiersAndArraysAreAuthoredInTemplates) {
    test::TestContent().AddImage("Art/Icon.png", 4, 4).Install();
    test::OpenPackaged("art.vessel3d");
    const auto object = test::MakeObject(R"({"ScriptBehaviourBinder": {"scriptName": "Game.Shop",
        "scriptAssets": "@Art/Icon", "bindItems": [{"name": "price", "obj": "Price"}, {"name": "icon", "obj": "@Art/Icon"}]},
        "ObjectArray": {"array": ["Price", "@Art/Icon"]},
        "children": {"Price": {"FrameNotifier": {"binder": "..:ScriptBehaviourBinder"}}}})");
    const auto binder = object->GetComponent<ScriptBehaviourBinder>();
    EXPECT_THAT(made, ElementsAre("Game.Shop"));
    ASSERT_EQ(binder->bindItems.size(), 2);
    EXPECT_EQ(binder->bindItems[0].name, "price");
    const auto price = object->GetTransform()->Find("Price")->GetGameObject();
    EXPECT_EQ(binder->bindItems[0].obj.get(), price.Get());
    EXPECT_EQ(binder->bindItems[1].obj, binder->scriptAssets);
    ASSERT_NE(binder->scriptAssets, nullptr);
    EXPECT_EQ(object->GetComponent<ObjectArray>()->array.size(), 2);
    EXPECT_EQ(price->GetComponent<FrameNotifier>()->binder, binder);
}

}  // namespace
}  // namespace qz
