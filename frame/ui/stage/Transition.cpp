/*
 * Requests three prefab templates and relays stage steps to whoever has subscribed to its event.
 * Initialize starts the loads and ends; each load's callback then looks at all three handles and
 * sets the loaded flag once it finds them all loaded. Hide and NotifyStageStep both raise the
 * event, Hide after disposing the listed pop-ups.
 */
#include "frame/ui/stage/Transition.h"

#include "engine/scene/GameObject.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/ui/popup/PopLayout.h"

namespace qz {

TransitionHandler Transition::AddEventRaise(TransitionHandler action) {
    _transitionHandler += action;
    return action;
}

Routine Transition::Initialize() {
    matchTransitionAsset = LoadTemplate("prefab/ui/transition/match_transition_panel", "match_transition_panel");
    matchTransitionVS = LoadTemplate("prefab/ui/transition/match_transition_vs", "match_transition_vs");
    transitionAsset = LoadTemplate("prefab/ui/transition/transition_panel", "transition_panel");
    co_return;
}

std::shared_ptr<LoadedAsset> Transition::LoadTemplate(const std::string& bundle, const std::string& name) {
    const auto handle = Services::GetAssetService()->LoadAsset<engine::GameObject>(
        bundle, name, {this, [this](const auto&, const auto&) { OnResLoaded(); }}, false);
    if (handle) handle->Retain();
    return handle;
}

void Transition::OnResLoaded() {
    const auto isLoaded = [](const std::shared_ptr<LoadedAsset>& handle) { return handle && handle->IsLoaded(); };
    if (isLoaded(transitionAsset) && isLoaded(matchTransitionAsset) && isLoaded(matchTransitionVS)) SetLoaded(true);
}

void Transition::Hide() {
    // The list is emptied before the first Dispose, so code that it calls can touch the list
    // without upsetting this loop.
    for (const auto& pop : std::exchange(popLayoutList, {})) {
        if (pop) pop->Dispose();
    }
    _transitionHandler(STAGE_STEP::STAGE_STEP_HIDE);
}

void Transition::NotifyStageStep(STAGE_STEP step) {
    // Set first, so that listeners who read CurStep see the new step.
    CurStep = step;
    _transitionHandler(step);
}

}  // namespace qz
