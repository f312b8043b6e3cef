/*
 * Takes a panel from request to display. Both LoadPanel overloads end in OnResLoadEnd, which
 * builds the content or reports a missing template, and then starts the coroutine `initing` in
 * either case. That runs the overridable steps in order, marks the panel loaded, tells the
 * listeners and finally shows or hides it according to VisiableOnLoaded.
 */
#include "frame/ui/panel/UIPanel.h"

#include "engine/scene/Time.h"
#include "frame/core/app/SystemManager.h"
#include "frame/ui/binding/context/BindingContext.h"
#include "frame/ui/screen/SafeAreaRootAdapter.h"
#include "frame/ui/view/QZViewBehaviour.h"

namespace qz {

using namespace engine;

void UIPanel::LoadPanel(const std::optional<std::string>& resPath, const std::optional<std::string>& resName,
                        const Type* behaviourType, const Value& viewParam) {
    _resName = resName.value_or("");
    LoadPanelTime = static_cast<float>(Time::Scaled());
    if (!resPath || !resName) return OnResLoadEnd(nullptr, behaviourType, viewParam);
    // The callback copies `viewParam`, since the caller's reference may be gone when the template
    // arrives.
    LoadAssetToPanel<GameObject>(*resPath, *resName,
                                 {this, [=, this](const Ref<GameObject>& panelTemplate, const std::string&) {
                                      OnResLoadEnd(panelTemplate, behaviourType, viewParam);
                                  }});
}

void UIPanel::LoadPanel(const Ref<GameObject>& panelPrefab, const Type* behaviourType, const Value& viewParam) {
    LoadPanelTime = static_cast<float>(Time::Scaled());
    OnResLoadEnd(panelPrefab, behaviourType, viewParam);
}

void UIPanel::OnResLoadEnd(const Ref<GameObject>& panelTemplate, const Type* behaviourType, const Value& viewParam) {
    // Neither listeners nor load steps run in this case, so Loaded stays false.
    if (HasDisposed) return;
    if (panelTemplate) {
        BuildContent(panelTemplate, behaviourType, viewParam);
    } else {
        loadedErrorNotify();
    }
    // A listener or the new view may have destroyed the panel. A sequence started after that would
    // be missed by OnDestroy, which stops only those already listed.
    if (Destroyed) return;
    SystemManager::getInstance()->StartCoroutine(loadSequences_.emplace_back(initing()));
}

void UIPanel::BuildContent(const Ref<GameObject>& panelTemplate, const Type* behaviourType, const Value& viewParam) {
    SetName("[" + GetType().Name() + "] " + _resName);
    _PanelGO = Instantiate(panelTemplate, GetTransform());
    const Ref<Transform>& parent = GetTransform()->Parent();
    // Content under a parent named "PopList" gets no adapter here.
    if (!parent || parent->Name() != "PopList") _PanelGO->GetOrAddComponent<SafeAreaRootAdapter>();
    if (behaviourType) AddView(*behaviourType, viewParam);
    _PanelGO->SetActive(true);
    _binderContext = GetComponentInChildren<BindingContext>(true);
    InitObjectProperty(*this, _PanelGO);
}

void UIPanel::AddView(const Type& behaviourType, const Value& viewParam) {
    // While the content is inactive the view's Awake waits, and so finds its parameter set.
    if (behaviourType.IsA(TypeOf<QZViewBehaviour>())) _PanelGO->SetActive(false);
    // A component that is no QZViewBehaviour is still added, but receives no parameter.
    if (const auto view = Cast<QZViewBehaviour>(_PanelGO->AddComponent(behaviourType))) view->viewParam = viewParam;
}

Routine UIPanel::initing() {
    co_yield OnLoadRes();
    co_yield OnLoaded();
    co_yield OnInit();
    // Set before the listeners run, so that they see Loaded as true.
    loaded_ = true;
    loadedNotify(this, _PanelGO);
    if (Destroyed) co_return;
    if (VisiableOnLoaded) {
        co_yield OnLoadedShow();
    } else {
        Hide();
    }
}

Routine UIPanel::OnLoadedShow() {
    Show();
    co_return;
}

void UIPanel::Hide() {
    VisiableOnLoaded = false;
    // The content is tested first: without it `isHided` stays false, so the Hide that ends the
    // loading still takes effect.
    if (!_PanelGO || std::exchange(isHided, true)) return;
    const Ref<Transform>& container = _PanelGO->GetTransform()->Parent();
    (container ? container->GetGameObject() : _PanelGO)->SetActive(false);
}

void UIPanel::Show() {
    VisiableOnLoaded = true;
    // Only a panel that Hide has switched off needs switching on, so Show right after loading
    // changes nothing.
    if (!std::exchange(isHided, false) || !_PanelGO) return;
    const Ref<Transform> container = _PanelGO->GetTransform()->Parent();
    // Hide switches off the content itself when it has no parent, so both are activated here.
    _PanelGO->SetActive(true);
    if (container) container->GetGameObject()->SetActive(true);
}

void UIPanel::Dispose() {
    Destroy(GetGameObject());
}

void UIPanel::HidePanelEffect() {
    for (const Ref<GameObject>& effect : GameObject::FindAllWithTag(EFFECT_HIDE_TAG)) {
        if (!effect || !effect->GetTransform()->IsChildOf(GetTransform())) continue;
        _hideGos.push_back(effect);
        effect->SetActive(false);
    }
}

void UIPanel::ShowPanelEffect() {
    // The list is emptied first, so a second call does nothing. Effects destroyed in the meantime
    // are skipped.
    for (const Ref<GameObject>& effect : std::exchange(_hideGos, {})) {
        if (effect) effect->SetActive(true);
    }
}

Routine UIPanel::WaitForLoadingOver(float overTime) {
    // Taking the list leaves handles added during the wait to the next call.
    const auto handles = std::exchange(assetLoadingWaitList, {});
    const auto isPending = [](const std::shared_ptr<LoadedAsset>& handle) { return handle && !handle->IsLoaded(); };
    // An `overTime` of 2.7 waits at most 2 seconds, and 0.5 does not wait at all. Zero or less
    // sets no limit.
    const double deadline = overTime > 0 ? Time::Real() + std::floor(overTime) : HUGE_VAL;
    while (Time::Real() < deadline && std::ranges::any_of(handles, isPending)) co_yield NextFrame();
}

void UIPanel::OnDestroy() {
    for (const Routine& sequence : std::exchange(loadSequences_, {})) {
        // The system manager may already be gone when the panel is destroyed.
        if (SystemManager::getInstance()) SystemManager::getInstance()->StopCoroutine(sequence);
    }
    QZUIBehaviour::OnDestroy();
}

}  // namespace qz
