/*
 * Chooses which event system gets the input, ranks raycast hits and moves the selection.
 * ProcessInput runs at each input update: the current system's module processes the events, and
 * the modules of the others drop their pointers. The systems share one list, which Awake and
 * OnDestroy keep.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/platform/MainThread.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/events/Raycaster.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

// In order of Awake, so the last entry is the newest.
std::vector<EventSystem*>& Systems() {
    static Immortal<std::vector<EventSystem*>> systems;
    return *systems;
}

/// Greater for what is drawn later.
auto Height(const RaycastResult& hit) {
    // The tuple compares from left to right. A hit without a camera beats those with one, as
    // !camera is then true; distance and index are negated so that nearer and earlier hits win.
    const Ref<Camera> camera = hit.EventCamera();
    return std::tuple(!camera, camera ? camera->depth : 0, hit.sortingLayer, hit.sortingOrder, -hit.distance,
                      hit.module ? hit.module->RenderOrder() : 0, hit.depth, -hit.index);
}

}  // namespace

// Subscribes during static initialisation, so input arrives even before there is an event system.
const bool EventSystem::subscribed_ = [] {
    Input::Updated() += &ProcessInput;
    return true;
}();

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    if (Ref<EventSystem> found = Find()) return found;
    return GameObject::CreateIn(Scene::Persistent(), "EventSystem")->AddComponent<EventSystem>();
}

Ref<EventSystem> EventSystem::Find() {
    for (EventSystem* system : Systems() | std::views::reverse) {
        // Enabled is not asked here: a disabled system on an active object is still found, and so
        // silences input instead of yielding to an older one.
        if (system->GetGameObject()->ActiveInHierarchy()) return system;
    }
    return nullptr;
}

void EventSystem::ProcessInput() {
    // Makes a system only when there is input to handle; an idle frame merely looks for one.
    const Ref<EventSystem> current = Input::Events().empty() ? Find() : Current();
    // By index: handlers may make and destroy event systems.
    for (std::size_t i = 0; i < Systems().size(); ++i) {
        EventSystem& system = *Systems()[i];
        // Dropping the pointers lets objects that were pressed, dragged or hovered through this
        // system hear that it is over.
        current == &system&& system.Enabled() ? system.module_->Process() : system.module_->DropPointers();
    }
}

EventSystem::EventSystem() : module_(std::make_unique<InputModule>(*this)) {}

EventSystem::~EventSystem() = default;

void EventSystem::RaycastAll(PointerEventData& event, std::vector<RaycastResult>& results) const {
    results.clear();
    const auto& raycasters = BaseRaycaster::All();
    for (std::size_t i = 0; i < raycasters.size(); ++i) Guarded([&] { raycasters[i]->Raycast(event, results); });
    // NaN compares false with everything, which would break the strict ordering that sort
    // requires.
    std::erase_if(results, [](const RaycastResult& hit) { return std::isnan(hit.distance); });
    const auto isAbove = [](const RaycastResult& a, const RaycastResult& b) { return Height(a) > Height(b); };
    if (!std::ranges::is_sorted(results, isAbove)) std::ranges::sort(results, isAbove);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return module_->IsOverObject(pointerId);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object) {
    // The reference may name a variable that a handler changes, so a copy is kept.
    const Ref<GameObject> chosen = object;
    if (chosen == selected_) return;
    const auto event = New<BaseEventData>();
    // Emptied before the handler runs, so that a selection found afterwards must be the handler's
    // own choice.
    ExecuteEvents::Execute(std::exchange(selected_, nullptr), *event, &IDeselectHandler::OnDeselect);
    if (selected_) return;
    selected_ = chosen;
    ExecuteEvents::Execute(chosen, *event, &ISelectHandler::OnSelect);
}

void EventSystem::Awake() {
    Systems().push_back(this);
}

void EventSystem::OnDestroy() {
    std::erase(Systems(), this);
    // Not from here: this may be inside one of its own events, or in the middle of a scene's destruction.
    MainThread::Post([self = Shared(this)] { self->module_->DropPointers(); });
}

}  // namespace qz::engine
