/*
 * Checks when scripts receive their callbacks as objects are created, activated, copied, disabled
 * and destroyed. Probe scripts write each callback into one shared list, which the tests compare
 * with the expected sequence. A probe can also run one reaction from inside a chosen callback,
 * which lets a test destroy objects or throw in the middle of the engine's own work. The list
 * outlives a single test, so what is left in it has to be taken or cleared before the next
 * comparison.
 */
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/ScopeExit.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace qz::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it reads it, so each comparison covers only the calls since the last one.
std::string TakeCalls() {
    return Join(" ", std::exchange(calls, {}));
}

/// Notes each callback, and runs `reaction` in the one named `trigger`.
class Probe : public Script {
    QZ_TYPE(Probe, Script, "Test.Probe")

public:
    // The copy test relies on the field being known here to have its references remapped, and
    // posted messages name the method as text.
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("friends", &Probe::friends);
        type.Method("Note", &Probe::Note);
    }

    // The call is listed before the reaction runs, so callbacks that the reaction sets off appear
    // after it. The reaction is moved out first: it runs once, even if it leads back to the same
    // callback.
    void Note(const std::string& callback) {
        calls.push_back(Name() + "." + callback);
        if (callback == trigger && reaction) std::exchange(reaction, nullptr)();
        // Touches the component after the reaction, which may have destroyed it.
        last = callback;
    }

    // Waits before its first note, so a routine begun in Start is first heard of in the following
    // frame.
    Routine Loop() {
        while (true) {
            co_yield NextFrame();
            Note("Routine");
        }
    }

    std::vector<Ref<GameObject>> friends;
    std::string trigger;
    Action reaction;
    std::string last;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    // The routine is started before the note, so a reaction in Start meets a component that
    // already has a routine waiting.
    void Start() override {
        StartCoroutine(Loop());
        Note("Start");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool) override { Note("Pause"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class Lifecycle : public test::EngineTest {
protected:
    static Ref<Probe> AddProbe(std::string name, const Ref<SceneElement>& parent = nullptr) {
        return GameObject::Create(std::move(name), parent ? parent->GetTransform() : nullptr)->AddComponent<Probe>();
    }
};

TEST_F(Lifecycle, RunsTheCallbacksInTheDocumentedOrder) {
    const auto a = AddProbe("a");
    const auto b = AddProbe("b", a);
    EXPECT_EQ(TakeCalls(), "a.Awake a.OnEnable b.Awake b.OnEnable");
    Step();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(TakeCalls(), "a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate");

    // Disabling takes effect at once, while Destroy leaves its object a whole further frame. So
    // b.OnDisable comes first, a still updates, and both routines still run, that of the disabled
    // b included. At the end b gets no second OnDisable.
    b->SetEnabled(false);
    Destroy(a->GetGameObject());
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(TakeCalls(), "b.OnDisable a.Update a.Routine b.Routine a.LateUpdate a.OnDisable a.OnDestroy b.OnDestroy");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // A reference to a destroyed object tests false but is not the empty reference, and two such
    // references stay unequal.
    EXPECT_FALSE(b.IsNone());
    EXPECT_NE(a, b);
    EXPECT_THROW(b->Name(), NullReferenceException);
}

// The probes are created below an inactive parent, so neither has woken. One destroyed in that
// state hears nothing, not even OnDestroy; the other wakes as soon as it leaves the parent,
// without waiting for a frame.
TEST_F(Lifecycle, WaitsForActivationAndNeverEndsWhatDidNotBegin) {
    const auto parent = GameObject::Create("parent");
    parent->SetActive(false);
    const auto shown = AddProbe("shown", parent);
    const auto never = AddProbe("never", parent);
    DestroyImmediate(never->GetGameObject());
    EXPECT_FALSE(never);
    Step();
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(parent->GetComponentsInChildren<Probe>().size(), 1u);

    shown->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), "shown.Awake shown.OnEnable");
}

// Runs 8 callbacks by 4 acts by 3 victims, 96 cases in all. Only the probe named self reacts;
// victim 0 is its parent, 1 is itself and 2 is its sibling.
TEST_F(Lifecycle, SurvivesAnyCallbackDestroyingOrDeactivatingAnyRelative) {
    const std::pair<std::string, void (*)(const Ref<Probe>&)> acts[] = {
        {"destroy component", [](const Ref<Probe>& probe) { DestroyImmediate(probe); }},
        {"destroy object", [](const Ref<Probe>& probe) { DestroyImmediate(probe->GetGameObject()); }},
        {"destroy later", [](const Ref<Probe>& probe) { Destroy(probe->GetGameObject()); }},
        {"deactivate", [](const Ref<Probe>& probe) { probe->GetGameObject()->SetActive(false); }}};
    for (const char* trigger :
         {"Awake", "OnEnable", "Start", "Update", "Routine", "LateUpdate", "OnDisable", "OnDestroy"}) {
        for (const auto& [actName, act] : acts) {
            for (const int victim : {0, 1, 2}) {
                const auto root = GameObject::Create("parent");
                // Kept inactive until all three probes exist and the reaction is set, as Awake
                // would otherwise run too early to trigger it.
                root->SetActive(false);
                const Ref<Probe> probes[] = {root->AddComponent<Probe>(), AddProbe("self", root),
                                             AddProbe("sibling", root)};
                probes[1]->trigger = trigger;
                probes[1]->reaction = [&, act] { act(probes[victim]); };
                root->SetActive(true);
                Step(3);
                DestroyImmediate(root);
                Step();

                const std::vector<std::string> all = std::exchange(calls, {});
                SCOPED_TRACE(actName + " " + std::to_string(victim) + " in " + trigger + ": " + Join(" ", all));
                for (const std::string name : {"parent.", "self.", "sibling."}) {
                    std::string life;
                    for (const std::string& call : all) {
                        if (call.starts_with(name)) life += call.substr(name.size()) + " ";
                    }
                    // OnDisable must follow an OnEnable, and OnDestroy an Awake. A probe
                    // deactivated in Awake may read "Awake OnDestroy ", and one destroyed before
                    // it woke leaves an empty life.
                    EXPECT_THAT(
                        life, testing::MatchesRegex(
                                  "(Awake (OnEnable (Start (Update |Routine |LateUpdate )*)?OnDisable )?OnDestroy )?"));
                }
            }
        }
    }
    EXPECT_THAT(GameObject::All(true), IsEmpty());
}

TEST_F(Lifecycle, LogsWhatLeavesACallbackAndGoesOn) {
    const auto failing = AddProbe("a");
    failing->trigger = "Update";
    failing->reaction = [] { throw InvalidOperationException("broken"); };
    const auto next = AddProbe("b");
    Step();
    EXPECT_EQ(TakeLogs("InvalidOperationException: broken"), 1);
    // The second probe must still be updated in the very frame in which the first one threw.
    EXPECT_THAT(calls, testing::Contains("b.Update"));
}

TEST_F(Lifecycle, CopiesAreCompleteAndRemappedBeforeTheyWake) {
    const auto outside = GameObject::Create("outside");
    // In the dormant scene the original does not wake, so the calls below come from the copy
    // alone.
    const auto original = GameObject::CreateIn(Scene::Dormant(), "card");
    const auto child = GameObject::Create("child", original->GetTransform());
    child->AddComponent<RectTransform>()->SetSizeDelta({3, 4});
    child->SetActive(false);
    original->AddComponent<Probe>()->friends = {child, outside, nullptr};

    const auto copy = Instantiate(original, outside->GetTransform());
    EXPECT_EQ(TakeCalls(), "card(Clone).Awake card(Clone).OnEnable");
    const auto copiedChild = outside->GetTransform()->Find("card(Clone)/child")->GetGameObject();
    // The reference to a child inside the copied tree now leads to the copied child; the one to an
    // object outside it and the empty one stay as they were.
    EXPECT_THAT(copy->GetComponent<Probe>()->friends, ElementsAre(copiedChild, outside, Ref<GameObject>()));
    EXPECT_FALSE(copiedChild->ActiveSelf());
    EXPECT_EQ(copiedChild->GetRectTransform()->SizeDelta(), Vector2(3, 4));
}

TEST_F(Lifecycle, KeptObjectsOutliveTheirSceneAndHearOfPauseAndQuit) {
    const auto kept = AddProbe("kept");
    const auto dropped = AddProbe("dropped");
    KeepAcrossScenes(kept->GetGameObject());
    DestroyImmediate(Scene::Active());
    EXPECT_FALSE(dropped);
    // Drops the calls made while the probes woke and while the scene was destroyed.
    calls.clear();

    Application::Get().SetPaused(true);
    FrameLoop::Shutdown();
    EXPECT_EQ(TakeCalls(), "kept.Pause kept.Quit kept.OnDisable kept.OnDestroy");
}

// The thread is joined before the step, so both messages are already waiting when the frame
// begins.
TEST_F(Lifecycle, DeliversMessagesPostedFromOtherThreadsInTheNextFrame) {
    AddProbe("mailbox");
    std::thread([] {
        GameObject::PostMessage("mailbox", "Note", "hello");
        GameObject::PostMessage("nobody", "Note", "lost");
    }).join();
    calls.clear();
    Step();
    // The message comes even before the probe's Start, which is due in the same frame. Its text is
    // passed to Note, which is why it reads like a callback.
    EXPECT_EQ(calls.front(), "mailbox.hello");
    EXPECT_EQ(TakeLogs("has no receiver"), 1);
}

}  // namespace
}  // namespace qz::engine
