/*
 * Runs one state per layer, each with an optional clip, a speed and behaviours that are told when
 * it is entered and left. Enabling enters the default states, the animation phase then advances
 * every layer, and a finished state hands over to the one it names as next. Clips, events and
 * behaviours run outside code that may switch states or disable the animator, which empties the
 * list of playing layers. A layer's index and its run count are therefore checked again after such
 * calls.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/assets/format/FieldReader.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/io/Digest.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

using Behaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;

// Together with ReadBehaviour this also serves to copy a behaviour, so a copy carries over just
// what the json holds.
Json WriteBehaviour(const std::shared_ptr<StateMachineBehaviour>& behaviour) {
    Json json = ToJson(Value(std::static_pointer_cast<Object>(behaviour)));
    if (!json.IsObject()) json = Json::Object();
    json.Set("type", behaviour->GetType().FullName());
    return json;
}

std::shared_ptr<StateMachineBehaviour> ReadBehaviour(const Json& json) {
    if (!json.IsObject() || !json["type"].IsText()) throw ArgumentException("A state behaviour names its \"type\"");
    const Type& type = TypeNamed(json["type"].AsText(), TypeOf<StateMachineBehaviour>());
    const auto behaviour = std::dynamic_pointer_cast<StateMachineBehaviour>(type.Create());
    if (!behaviour) throw ArgumentException(type.FullName() + " cannot be made");
    const Json fields = json.Clone();
    // The mapper rejects names that are no fields of the behaviour, and "type" is one. It is taken
    // from a clone so that the caller's json keeps it.
    fields.Members().Remove("type");
    JsonMapper mapper;
    mapper.rejectUnknownMembers = true;
    mapper.ReadInto(*behaviour, fields);
    return behaviour;
}

}  // namespace

// Accepts the state's own name or the one with its layer: both "Run" and "Base.Run" for the state
// Run in the layer Base.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name);
    type.Field("motion", &AnimatorState::motion);
    type.Field("speed", &AnimatorState::speed);
    type.Field("next", &AnimatorState::next);
    type.Field(
        "behaviours",
        [](AnimatorState& self) {
            std::vector<Json> written;
            for (const auto& behaviour : self.behaviours) {
                if (behaviour) written.push_back(WriteBehaviour(behaviour));
            }
            return written;
        },
        [](AnimatorState& self, const std::vector<Json>& authored) {
            Behaviours read;
            // Read into a local list first, so a behaviour that cannot be read leaves the state's
            // old ones in place.
            for (const Json& json : authored) read.push_back(ReadBehaviour(json));
            self.behaviours = std::move(read);
        });
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("name", &AnimatorLayer::name);
    type.Field("defaultState", &AnimatorLayer::defaultState);
    type.Field("states", &AnimatorLayer::states);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("layers", &Animator::layers);
    type.Field("speed", &Animator::speed);
}

int Animator::StringToHash(std::string_view name) {
    return static_cast<int>(Crc32(AsBytes(name)));
}

bool Animator::Play(std::string_view stateName, int layer) {
    // Nothing is playing while the animator is disabled, so this also refuses every call made
    // then.
    if (layer < 0 || static_cast<std::size_t>(layer) >= playing_.size()) return false;
    const std::vector<AnimatorState>& states = layers[layer].states;
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    if (found == states.end()) return false;
    // The old state's behaviours hear of the exit before the new state is entered. Playing the
    // current state again goes the same way and restarts it.
    Exit(layer);
    Enter(layer, static_cast<int>(found - states.begin()));
    return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Called for its throw on a bad index. A layer that exists but plays nothing gives an empty
    // info instead.
    LayerAt(layer);
    return InfoOf(layer);
}

std::string Animator::CurrentStateName(int layer) const {
    const AnimatorLayer& found = LayerAt(layer);
    // Layers added after enabling have no playing entry yet, so they count as having no state.
    const int state = static_cast<std::size_t>(layer) < playing_.size() ? playing_[layer].state : -1;
    return state < 0 ? std::string() : found.states[state].name;
}

void Animator::DispatchIK(int layerIndex) {
    if (GetGameObject()) GetGameObject()->Notify([&](Component& component) { component.OnAnimatorIK(layerIndex); });
}

void Animator::SetBool(std::string_view name, bool value) {
    // Looked up by view; a string is made only for a name that is new.
    const auto found = bools_.find(name);
    if (found != bools_.end())
        found->second = value;
    else
        bools_.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::OnEnable() {
    // Each animator gets behaviours of its own, also when its layers were copied from another.
    if (!std::exchange(ownsBehaviours_, true)) {
        for (AnimatorLayer& layer : layers) {
            for (AnimatorState& state : layer.states) {
                for (auto& behaviour : state.behaviours) {
                    if (behaviour) behaviour = ReadBehaviour(WriteBehaviour(behaviour));
                }
            }
        }
    }
    // Must come before the first Enter, which writes to its layer's entry.
    playing_.assign(layers.size(), {});
    FrameLoop::On(Phase::Animation) += {this, &Animator::Advance};
    // A behaviour told of its state's start may disable the animator. That clears the playing
    // entries, so entering further layers has to end there.
    for (std::size_t layer = 0; layer < layers.size() && IsActiveAndEnabled(); ++layer) {
        const std::vector<AnimatorState>& states = layers[layer].states;
        if (states.empty()) continue;
        const auto found = std::ranges::find(states, layers[layer].defaultState, &AnimatorState::name);
        // A default name that matches no state falls back to the first one.
        Enter(static_cast<int>(layer), found == states.end() ? 0 : static_cast<int>(found - states.begin()));
    }
}

void Animator::OnDisable() {
    FrameLoop::On(Phase::Animation) -= {this, &Animator::Advance};
    // The states are left while their entries still exist, so that the behaviours get the info of
    // the state they leave.
    for (std::size_t layer = 0; layer < playing_.size(); ++layer) Exit(static_cast<int>(layer));
    playing_.clear();
}

const AnimatorLayer& Animator::LayerAt(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers.size())
        throw ArgumentOutOfRangeException(Format("The animator has no layer {0}", layer));
    return layers[layer];
}

// Expects a layer that is not negative. The speed is the state's own, without the animator's. A
// clip played once with no next state keeps counting, so at length 2 and time 3 the normalized
// time is 1.5.
AnimatorStateInfo Animator::InfoOf(int layer) const {
    if (static_cast<std::size_t>(layer) >= playing_.size() || playing_[layer].state < 0) return {};
    const AnimatorLayer& owner = layers[layer];
    const Playing& now = playing_[layer];
    const AnimatorState& state = owner.states[now.state];
    const float length = state.motion ? state.motion->Length() : 0;
    return {.shortNameHash = StringToHash(state.name),
            .fullPathHash = StringToHash(owner.name + "." + state.name),
            .speed = state.speed,
            .length = length,
            .normalizedTime = length > 0 ? now.time / length : 0};
}

void Animator::Enter(int layer, int state) {
    Playing& now = playing_[layer];
    // Restarts the clock and the events but carries the run count on, so that code still busy with
    // the previous state notices the change.
    now = {.state = state, .run = now.run + 1};
    const AnimatorState& entered = layers[layer].states[state];
    if (entered.motion) entered.motion->SampleAnimation(GetGameObject(), 0);
    const AnimatorStateInfo info = InfoOf(layer);
    const unsigned run = now.run;
    // A copy, because a behaviour may change the layers while the loop runs.
    const Behaviours behaviours = entered.behaviours;
    for (const auto& behaviour : behaviours) {
        if (!behaviour) continue;
        Guarded([&] { behaviour->OnStateEnter(*this, info, layer); });
        // The rest of the behaviours belong to a state that is no longer current. The size is
        // checked first because disabling clears the list.
        if (static_cast<std::size_t>(layer) >= playing_.size() || playing_[layer].run != run) return;
    }
}

void Animator::Exit(int layer) {
    if (static_cast<std::size_t>(layer) >= playing_.size() || playing_[layer].state < 0) return;
    // Taken before the state is cleared, since InfoOf would give an empty info afterwards.
    const AnimatorStateInfo info = InfoOf(layer);
    const Behaviours behaviours = layers[layer].states[playing_[layer].state].behaviours;
    // Cleared before the behaviours run, so an Exit that one of them causes finds no state and
    // does not tell them twice.
    playing_[layer].state = -1;
    ++playing_[layer].run;
    for (const auto& behaviour : behaviours) {
        if (behaviour) Guarded([&] { behaviour->OnStateExit(*this, info, layer); });
    }
}

void Animator::Advance() {
    for (std::size_t index = 0; index < playing_.size(); ++index) {
        const int layer = static_cast<int>(index);
        if (playing_[layer].state < 0) continue;
        // A copy keeps the clip alive and the settings steady even if a callback changes the
        // layers.
        const AnimatorState state = layers[layer].states[playing_[layer].state];
        if (!state.motion) {
            // A state without a clip lasts until the next Advance and then moves on; without a
            // next state it stays.
            if (!state.next.empty()) Play(state.next, layer);
            continue;
        }
        const unsigned run = playing_[layer].run;
        // Both speeds multiply: a frame of 0.1 at animator speed 2 and state speed 0.5 adds 0.1.
        playing_[layer].time += Time::DeltaTime() * speed * state.speed;
        state.motion->SampleAnimation(GetGameObject(), playing_[layer].time);
        // False means that an event switched the state or disabled the animator, so the time and
        // the next state below no longer concern this one.
        if (!SendEvents(layer, *state.motion)) continue;

        const float length = state.motion->Length();
        Playing& now = playing_[layer];
        if (now.time < length) continue;
        // A looping clip with a length never reaches its next state; one without a length does, as
        // it has no round to wrap into.
        if (state.motion->wrapMode != CurveWrapMode::Once && length > 0) {
            // Whole rounds that fall inside one frame are passed over.
            now.time = std::fmod(now.time, length);
            // The events start over, and those between the start and the wrapped time are sent at
            // once: at length 2, a time of 5.5 leaves those up to 1.5.
            now.nextEvent = 0;
            SendEvents(layer, *state.motion);
        } else if (!state.next.empty() && playing_[layer].run == run) {
            // The time beyond the clip's end is not passed on; the next state starts from its
            // beginning.
            Play(state.next, layer);
        }
    }
    // Sent once a frame after all layers, and not when a callback has disabled the animator
    // meanwhile.
    if (!playing_.empty() && GetGameObject()) GetGameObject()->Notify(std::mem_fn(&Component::OnAnimatorMove));
}

bool Animator::SendEvents(int layer, const AnimationClip& clip) {
    const unsigned run = playing_[layer].run;
    const auto current = [&] {
        return static_cast<std::size_t>(layer) < playing_.size() && playing_[layer].run == run;
    };
    // The test for being current comes first, since the entry may be gone after a message. With
    // events at 0.2 and 0.5, a time of 0.3 sends just the first.
    while (current() && playing_[layer].nextEvent < clip.Events().size() &&
           clip.Events()[playing_[layer].nextEvent].time <= playing_[layer].time) {
        // Counted before sending, so a receiver that restarts the layer finds its fresh index left
        // alone.
        const ClipEvent event = clip.Events()[playing_[layer].nextEvent++];
        if (!GetGameObject()->SendMessage(event.functionName, event.argument))
            Console::Error("The animation event " + event.functionName + " on '" + Name() + "' has no receiver");
    }
    return current();
}

}  // namespace qz::engine
