/*
 * Keeps a layer's pop-ups in popPanelList, from the lowest to the topmost, and matches the
 * containers, masks and stage to it. AddPopPanel inserts by priority and then sets sibling place,
 * depth and background; RemovePopPanel takes a pop-up out and reveals the one below.
 * _curStageShowState records whether the stage is shown, which it is not while a blurred pop-up
 * covers it. Callbacks may open or close pop-ups in the middle of these steps, so loops run over
 * copies and membership is tested again.
 */
#include "frame/ui/popup/PopManager.h"

#include <ranges>

#include "engine/ui/canvas/RectTransformUtility.h"
#include "frame/core/app/SystemManager.h"
#include "frame/ui/popup/AlphaBackGroundUtil.h"
#include "frame/ui/popup/BlurBackGroundUtil.h"
#include "frame/ui/stage/BaseStage.h"
#include "widgets/input/pointer/PressListeners.h"
#include "widgets/input/pointer/UIEventListenerMgr.h"

namespace qz {

using namespace engine;

namespace {

/// A copy, since the callbacks of one pop-up may add and remove others.
std::vector<PopManager::Pop> TopDown(const std::vector<PopManager::Pop>& pops) {
    return {pops.rbegin(), pops.rend()};
}

}  // namespace

Ref<PopManager> PopManager::OfSystem() {
    const Ref<SystemManager>& system = SystemManager::getInstance();
    return system ? system->PopManager : nullptr;
}

Ref<PopManager> PopManager::OfCurrentStage() {
    const Ref<BaseStage> stage = Cast<BaseStage>(SystemManager::GetStage());
    return stage ? stage->PopMgr : nullptr;
}

// The root must be set first, because LoadBlurPrefab looks for the blur object among its children.
void PopManager::Initialize(Ref<Transform> rootTransform) {
    PopRoot = std::move(rootTransform);
    if (isOpenBlur && !_blurBG) BlurBackGroundUtil::LoadBlurPrefab(this);
}

// Walks down from the top past higher priorities, so a newcomer lands above its equals. With
// priorities 0, 0 and 5, a new 0 gets index 2 and a new 5 gets index 3.
int PopManager::PriorityToLayoutIndex(int priority) const {
    int index = GetPoplayoutCount();
    while (index > 0 && popPanelList[index - 1]->priority > priority) --index;
    return index;
}

// The pop-up enters the list first, since the later steps look it up there. Its sibling place must
// be settled before the mask, because the blur is put directly beneath it by that place.
PopManager::Pop PopManager::AddPopPanel(Pop popLayout) {
    if (!popLayout) throw ArgumentNullException("popLayout");
    const auto self = Shared(this);
    const int index = PriorityToLayoutIndex(popLayout->priority);
    popPanelList.insert(popPanelList.begin() + index, popLayout);
    popLayout->SetLayoutSiblingIndex(index);
    ResetLayoutDepth(index);
    CreateMaskBG(popLayout);
    NotifyAddPopLayout(popLayout);
    return popLayout;
}

void PopManager::ResetLayoutDepth(int layoutIndex) {
    float depthBelow = 0;
    for (int i = 0; i < GetPoplayoutCount(); ++i) {
        const PopLayout& pop = *popPanelList[i];
        // Moves the container against its own forward axis by the summed depth of those below.
        // Above two pop-ups of depth 100 and 50, a new top one moves by 150.
        if (i >= layoutIndex && depthBelow != 0 && pop.layout_GameObject) {
            Transform& container = *pop.layout_GameObject->GetTransform();
            container.SetPosition(container.Position() - depthBelow * container.Forward());
        }
        depthBelow += pop.Depth;
    }
}

void PopManager::CreateMaskBG(const Pop& popLayout) {
    // Comes before the stage is hidden, so that the first blurred pop-up gets the stage into its
    // picture.
    CreateMask(popLayout);
    if (IsTopPopLayout(popLayout)) PopToTopCallBack(popLayout);
    // A listener may have closed it again, and nothing would then show the stage.
    if (!isOpenBlur || !_curStageShowState || !popLayout->isBlurBackGround || popLayout->IsDisposed()) return;
    _curStageShowState = false;
    if (HideCurStageDelegate) HideCurStageDelegate();
}

void PopManager::CreateMask(const Pop& popLayout) {
    const EventListenerDeleg onTouch = {this, &PopManager::OnMaskClick};
    if (isOpenBlur && popLayout->isBlurBackGround) {
        BlurBackGroundUtil::CreateBlurMask(_blurBG, popPanelList, popLayout, this);
        // The blur object is shared by the layer's pop-ups, so its click listener is registered
        // once for each blur object, not for each pop-up.
        if (std::exchange(clickableBlur_, _blurBG) != _blurBG)
            UIEventListenerMgr::RegisterEventListener<PointerClickListener>(_blurBG, onTouch);
    } else if (popLayout->isAlphaMask) {
        AlphaBackGroundUtil::CreateAlphaMask(popLayout, GetPoplayoutCount());
        UIEventListenerMgr::RegisterEventListener<PointerDownListener>(popLayout->layout_GameObject, onTouch);
    }
}

void PopManager::RemoveMask(bool isBlur) {
    if (isOpenBlur && isBlur) BlurBackGroundUtil::RemoveBlurMask(_blurBG, popPanelList, this);
}

// Just blurred system dialogs wait for the end of the frame; others get their background as soon
// as the routine runs. The manager and the pop-up are held across the wait.
Routine PopManager::IOSCreateMask(Pop popLayout) {
    const auto self = Shared(this);
    if (popLayout->isBlurBackGround && popLayout->IsSystemDialog) co_yield WaitForEndOfFrame();
    CreateMaskBG(popLayout);
}

void PopManager::RemovePopPanel(Pop popLayout) {
    if (!popLayout) return;
    const auto self = Shared(this);
    if (HasPopPanel(popLayout)) {
        // Must be read before TakeOut, after which the pop-up is no longer in the list.
        const bool wasTop = IsTopPopLayout(popLayout);
        TakeOut(popLayout);
        if (popPanelList.empty()) {
            PopEmptyCallBack();
        } else if (wasTop) {
            RevealTop();
        }
        // With a plain pop-up over a blurred one, closing the plain one leaves the stage hidden
        // and closing the blurred one shows it. An empty list passes the test as well.
        if (!_curStageShowState && std::ranges::none_of(popPanelList, &PopLayout::isBlurBackGround)) {
            _curStageShowState = true;
            if (ShowCurStageDelegate) ShowCurStageDelegate();
        }
    }
    NotifyRemovePopLayout(popLayout);
}

// The pop-up leaves the list before OnHideCB, so listeners already see the layer without it. The
// mask comes last: it needs the shortened list and the sibling order without this container to
// find the blur's next place.
void PopManager::TakeOut(const Pop& pop) {
    const bool wasBlurred = pop->isBlurBackGround;
    std::erase(popPanelList, pop);
    pop->OnFakeHide();
    // The container lasts to the end of the frame, and must not count in the sibling order until then.
    if (pop->layout_GameObject) pop->layout_GameObject->GetTransform()->SetParent(nullptr, false);
    pop->OnHideCB();
    Destroy(pop->layout_GameObject);
    RemoveMask(wasBlurred);
}

void PopManager::RevealTop() {
    const Pop top = popPanelList.back();
    if (top->layout_GameObject) {
        top->OnFakeShow();
        top->OnZOrderChanged(true);
        top->OnShowCB();
    }
    // The show callback may have opened another pop-up or closed this one, and then the rest no
    // longer applies.
    if (!IsTopPopLayout(top)) return;
    // A top without blur does not cover what is beneath, so its direct neighbour is shown too.
    if (!top->isBlurBackGround && popPanelList.size() > 1) Pop(popPanelList.end()[-2])->OnFakeShow();
    PopToTopCallBack(top);
}

// Runs once the content is loaded, so the pop-ups below stay visible during the load. A blurred
// curPanel hides them even if their HideWhenNewDialog is off.
void PopManager::HandPreDialogState(const Ref<PopLayout>& curPanel) {
    const auto self = Shared(this);
    const bool coversAll = curPanel->isBlurBackGround;
    for (const Pop& pop : TopDown(popPanelList) | std::views::drop(1)) {
        // A hide callback may have closed others, and so made this one the top.
        if (!HasPopPanel(pop) || IsTopPopLayout(pop)) continue;
        if (pop->HideWhenNewDialog || coversAll) {
            if (!pop->isFakeHide()) {
                pop->OnFakeHide();
            } else if (pop->uiPanel && pop->prefab_GameObject && pop->prefab_GameObject->ActiveSelf()) {
                // A pop-up may have been marked hidden before its content arrived. OnFakeHide
                // would then do nothing, so the panel is hidden directly.
                pop->uiPanel->Hide();
            }
            pop->OnHideCB();
        }
        pop->OnZOrderChanged(false);
    }
}

void PopManager::TouchOutOfBounds(BaseEventData& eventData) {
    const auto* pointer = dynamic_cast<PointerEventData*>(&eventData);
    const Pop top = GetTopPopLayout();
    if (!pointer || !top || top->mode) return;
    // Until the content has loaded, the container's rectangle counts as the inside.
    const Ref<GameObject> body = top->prefab_GameObject ? top->prefab_GameObject : top->layout_GameObject;
    const Ref<RectTransform> bounds = body ? body->GetRectTransform() : nullptr;
    if (!bounds) return;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*bounds, pointer->position, pointer->PressEventCamera()))
        top->DisposeOutTouch();
}

void PopManager::RemoveAllDialog() {
    const auto self = Shared(this);
    for (const Pop& pop : TopDown(popPanelList)) {
        try {
            // Disposing one pop-up may have closed others in the copy. One with a closing
            // animation may stay in the list for a while after this call.
            if (HasPopPanel(pop)) pop->Dispose();
        } catch (const std::exception&) {
            // The layer is being emptied for good: one failure must not keep the others in it.
        }
    }
}

// Takes the pop-ups out and destroys their containers but does not dispose them, so their
// DisposeCallback does not run here.
void PopManager::CleanPopPanel() {
    const auto self = Shared(this);
    for (const Pop& pop : TopDown(popPanelList)) RemovePopPanel(pop);
}

// Searches from the bottom, so of several matches the lowest pop-up is returned.
PopManager::Pop PopManager::FindFirst(const auto& matches) const {
    const auto found = std::ranges::find_if(popPanelList, [&](const Pop& pop) { return matches(*pop); });
    return found == popPanelList.end() ? nullptr : *found;
}

bool PopManager::IsTopPopLayout(const Ref<PopLayout>& popLayout) const {
    return !popPanelList.empty() && popPanelList.back().get() == popLayout.Get();
}

bool PopManager::HasPopPanel(const Ref<PopLayout>& panel) const {
    return FindFirst([&](const PopLayout& pop) { return &pop == panel.Get(); }) != nullptr;
}

// Compares the exact class; a pop-up of a derived class does not match.
PopManager::Pop PopManager::GetPopLayoutByType(const Type& popType) const {
    return FindFirst([&](const PopLayout& pop) { return pop.GetType() == popType; });
}

PopManager::Pop PopManager::FindFirstPopLayoutByName(std::string_view name) const {
    return FindFirst([&](const PopLayout& pop) { return pop.Name == name; });
}

}  // namespace qz
