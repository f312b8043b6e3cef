#include "frame/ui/stage/Transition.h"

#include "engine/scene/GameObject.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/ui/popup/PopLayout.h"

namespace qz {

TransitionHandler Transition::AddEventRaise(TransitionHandler action) {
    EventRaise += action;
    return action;
}

Routine Transition::Initialize() {
    matchTransitionAsset = LoadTemplate("match_transition_panel");
    matchTransitionVS = LoadTemplate("match_transition_vs");
    transitionAsset = LoadTemplate("transition_panel");
    co_return;
}

std::shared_ptr<LoadedAsset> Transition::LoadTemplate(const std::string& name) {
    const auto handle = Services::GetAssetService()->LoadAsset<engine::GameObject>(
        "prefab/ui/transition/" + name, name, {this, [this](const auto&, const auto&) { OnResLoaded(); }}, false);
    if (handle) handle->Retain();
    return handle;
}

void Transition::OnResLoaded() {
    const auto isLoaded = [](const std::shared_ptr<LoadedAsset>& handle) { return handle && handle->IsLoaded(); };
    if (isLoaded(transitionAsset) && isLoaded(matchTransitionAsset) && isLoaded(matchTransitionVS)) SetLoaded(true);
}

void Transition::Hide() {
    for (const auto& pop : std::exchange(popLayoutList, {})) {
        if (pop) pop->Dispose();
    }
    EventRaise(STAGE_STEP::STAGE_STEP_HIDE);
}

void Transition::NotifyStageStep(STAGE_STEP step) {
    CurStep = step;
    EventRaise(step);
}

}  // namespace qz
