/*
 * Carries a pop-up from its container through loading and showing to its disposal. setContent
 * makes the container and starts the load, show enters the pop-up into a layer, and OnPanelLoaded
 * connects the content and makes it visible. The load may end inside setContent, before there is a
 * layer, or long after show, and both orders must work. Callbacks may dispose the pop-up at many
 * points, so methods hold a shared pointer to it and test IsDisposed after calling out.
 */
#include "frame/ui/popup/PopLayout.h"

#include <algorithm>

#include "frame/core/app/Build.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/log/Log.h"
#include "frame/core/scene/TransformExtensions.h"
#include "frame/ui/binding/registry/QZCammandBinder.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/popup/AlphaBackGroundUtil.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/stage/BaseStage.h"
#include "frame/ui/stage/CommonUtils.h"

namespace qz {

using namespace engine;

void PopLayoutBehaviour::Dispose() {
    if (layout) layout->Dispose();
}

// Loads nothing yet: the two asset names are kept until show finds that there is no panel and
// requests the content with them.
PopLayout::PopLayout(std::string assetBundle, std::string resName, std::string name, bool mode, bool isSystemDialog)
    : assetBundle(std::move(assetBundle)), resName(std::move(resName)), Name(std::move(name)) {
    init(mode, isSystemDialog);
}

void PopLayout::init(bool isModal, bool isSystemDialog) {
    Depth = 0;
    IsInited = false;
    mode = isModal;
    IsSystemDialog = isSystemDialog;
    HideWhenNewDialog = true;
    AlphaMask = kDefaultMaskAlpha;
    isBlurBackGround = true;
    isAlphaMask = true;
}

// The options are set before setContent, because a template given directly loads inside that call
// and its callbacks may already read them. Without a layer the pop-up is still returned, but has
// no container and is not shown.
std::shared_ptr<PopLayout> PopLayout::Open(const Type& panelType, const std::optional<PanelDescriptor>& panelDesc,
                                           const Options& options) {
    const auto pop = New<PopLayout>(options.mode, options.isSystemDialog);
    pop->isBlurBackGround = options.isBlurBackGround;
    pop->HideWhenNewDialog = options.hideWhenNewDialog;
    pop->DisposeWhenEsc = options.disposeWhenEsc;
    pop->isAlphaMask = options.isAlphaMask;
    pop->AlphaMask = options.maskAlpha;
    pop->setContent(panelType, panelDesc, nullptr);
    pop->show();
    return pop;
}

const Type* PopLayout::ViewTypeOf(const std::string& assetPathName) {
    return CommonUtils::GetTypeByName(ResourceUtil::GetAssetBundleName(assetPathName).second);
}

Ref<PopManager> PopLayout::DefaultLayer() const {
    return IsSystemDialog ? PopManager::OfSystem() : PopManager::OfCurrentStage();
}

Ref<UIPanel> PopLayout::setContent(const Type& panelType, const std::optional<PanelDescriptor>& panelDesc,
                                   Ref<PopManager> popManager) {
    const auto self = Shared(this);
    if (!popManager) popManager = DefaultLayer();
    if (!popManager) {
        Log::Error("There is no layer for the pop-up {0}",
                   panelDesc ? panelDesc->Name.value_or(Name) : panelType.Name());
        return nullptr;
    }
    layout_GameObject = PanelManager::CreateContainer("[" + panelType.Name() + "] ", popManager->PopRoot);
    // The container stays invisible until OnPanelLoaded shows it, so a half-loaded panel is not
    // seen.
    BaseStage::HideByCanvasGroup(layout_GameObject);
    if (panelDesc) {
        resName = panelDesc->Name;
        ViewType = panelDesc->ViewType;
        Name = ViewType ? ViewType->Name() : resName.value_or("");
        popPrefab = panelDesc->PanelPrefab;
        viewParam = panelDesc->ViewParam;
    }
    // OnPanelLoaded may run before this call returns, which is why it stores the panel itself
    // instead of relying on this assignment.
    uiPanel = PanelManager::ShowPanel(panelType, panelDesc, layout_GameObject, {this, &PopLayout::OnPanelLoaded},
                                      {this, &PopLayout::OnPanelLoadFailed});
    return uiPanel;
}

void PopLayout::OnPanelLoadFailed() {
    if (DisposeWhenLoadedError) Dispose();
}

void PopLayout::OnPanelLoaded(const Ref<UIPanel>& panel, const Ref<GameObject>& content) {
    // The load can end after the pop-up was disposed, and its content must then not be connected
    // any more.
    if (IsDisposed()) return;
    uiPanel = panel;
    prefab_GameObject = content;
    if (content) {
        Holder = content->AddComponent<PopLayoutHolder>();
        Holder->SetPopLayout(this);
        setCammandProvider(this, content);
        QZUIBehaviour::InitObjectProperty(*this, content);
    }
    // Set before the callbacks run, so that one which calls AddNotifyLoadedCB gets its new
    // callback run at once instead of stored.
    IsInited = true;
    NotifyLoaded();
    OnShowCB();
    if (IsDisposed()) return;
    // No layer is known here if the load ended inside setContent; show then does this step itself
    // once the pop-up is in the list.
    if (motherContainer) motherContainer->HandPreDialogState(this);
    if (layout_GameObject) BaseStage::ShowByCanvasGroup(layout_GameObject);
}

void PopLayout::setCammandProvider(const Ref<ICammandProvider>& cp, const Ref<GameObject>& go) {
    for (const auto& binder : go->GetComponentsInChildren<QZCammandBinder>(true)) binder->SetCmdProvider(cp);
    if (const auto bridge = go->GetComponentInChildren<QZCommandBridge>()) bridge->SetCommandProvider(cp);
}

void PopLayout::show() {
    if (const Ref<PopManager> layer = DefaultLayer()) show(layer);
}

void PopLayout::show(const Ref<PopManager>& popContainer) {
    const auto self = Shared(this);
    // Applies to pop-ups built from asset names whose content was not requested yet. The load may
    // fail inside the call and dispose the pop-up, hence the second test below.
    if (!IsDisposed() && !uiPanel && assetBundle && resName) {
        setContent(popPrefab ? PanelDescriptor(popPrefab, ViewType, viewParam)
                             : PanelDescriptor(*assetBundle, *resName, ViewType, viewParam),
                   popContainer);
    }
    if (IsDisposed()) return;
    motherContainer = popContainer;
    if (!popContainer || !layout_GameObject || popContainer->HasPopPanel(this)) return;

    const Ref<RectTransform> container = layout_GameObject->GetRectTransform();
    if (container->Parent() != popContainer->PopRoot) container->SetParent(popContainer->PopRoot, false);
    TransformExtension::AnchorToCorners(container);
    // Read before AddPopPanel, whose listeners might let the load finish. In that case
    // OnPanelLoaded already knows the layer and handles the pop-ups below, and doing it here too
    // would run their hide callbacks twice.
    const bool loadedWithoutLayer = IsInited;
    popContainer->AddPopPanel(self);
    if (loadedWithoutLayer && !IsDisposed()) popContainer->HandPreDialogState(this);
}

bool PopLayout::Close(const Ref<Transform>& viewTransform) {
    const Ref<Transform> container = viewTransform ? viewTransform->Parent() : nullptr;
    if (!container) return false;
    Ref<PopManager> layer = PopManager::OfSystem();
    if (!layer || container->Parent() != layer->PopRoot) layer = PopManager::OfCurrentStage();
    if (!layer) return false;

    const auto& pops = layer->getPanelList();
    const auto owner = std::ranges::find_if(
        pops, [&](const auto& pop) { return pop->uiPanel && pop->uiPanel->GetTransform() == container; });
    if (owner == pops.end()) return false;
    // Dispose erases the list element that the iterator points to, so a copy keeps the pop-up
    // alive through the call.
    std::shared_ptr(*owner)->Dispose();
    return true;
}

// Leaves the layer first, while OnHideCB still has its listeners, then releases, and clears the
// events last. A callback may call Dispose again; isReleased_ makes the release list and
// DisposeCallback run once even so. The base call that ends the disposal comes at the very end, so
// the callbacks still find the pop-up not marked as disposed.
void PopLayout::Dispose() {
    const auto self = Shared(this);
    if (motherContainer) motherContainer->RemovePopPanel(self);
    Destroy(layout_GameObject);
    if (!std::exchange(isReleased_, true)) {
        if (uiPanel) uiPanel->HasDisposed = true;
        DisposeReleaseList();
        DisposeCallback();
    }
    _loadedCallback.Clear();
    DisposeCallback.Clear();
    OnHideCB.Clear();
    OnShowCB.Clear();
    // Destruction may wait for the end of the frame, so the link back to the pop-up is cut right
    // away.
    if (const Ref<PopLayoutHolder> holder = std::exchange(Holder, nullptr)) {
        holder->SetPopLayout(nullptr);
        Destroy(holder);
    }
    QZObject::Dispose();
}

void PopLayout::AddNotifyLoadedCB(Listener cb) {
    if (!cb) return;
    if (IsInited) return RunLoadedCallback(" AddNotifyLoadedCB cb() Exception:", cb);
    _loadedCallback += std::move(cb);
}

void PopLayout::NotifyLoaded() {
    if (_loadedCallback) RunLoadedCallback(" NotifyLoaded cb() Exception:", _loadedCallback);
}

// Logs a failure as, for a pop-up named Shop, "PopLayout Shop NotifyLoaded cb() Exception:"
// followed by the message. With DisposeWhenLoadedError off it ends there and the pop-up stays
// open. Otherwise the pop-up is disposed before the dialog opens, and a release build shows no
// dialog.
void PopLayout::RunLoadedCallback(std::string_view failure, const Listener& callback) {
    const auto self = Shared(this);
    try {
        callback(self);
    } catch (const std::exception& error) {
        const std::string text = "PopLayout " + Name + std::string(failure) + error.what();
        Log::Error(text);
        if (!DisposeWhenLoadedError) return;
        Dispose();
        if (Build::mode != BuildMode::Release)
            DialogUtils::ShowConfirmBigDialog("恭喜你发现异常，请把本界面截图给开发\n" + text, true, nullptr);
    }
}

// The flag changes even while there is no panel, and a repeated call does not reach the panel
// again.
void PopLayout::OnFakeHide() {
    if (!std::exchange(is_fake_hide, true) && uiPanel) uiPanel->Hide();
}

void PopLayout::OnFakeShow() {
    if (std::exchange(is_fake_hide, false) && uiPanel) uiPanel->Show();
}

void PopLayout::OnZOrderChanged(bool isTop) {
    if (!QZFrameConfig::Instance().IsNewAlphaBGMethod() || !isAlphaMask) return;
    isTop ? AlphaBackGroundUtil::ShowAlphaBG(this) : AlphaBackGroundUtil::HideAlphaBG(this);
}

void PopLayout::SetLayoutSiblingIndex(int index) {
    const Ref<GameObject> blurObject = motherContainer ? motherContainer->BlurBG() : nullptr;
    if (!blurObject || !layout_GameObject) return;
    const int blurIndex = blurObject->GetTransform()->SiblingIndex();
    // The blur object takes a place among the containers that the list does not count. For index
    // 2, a blur at 1 gives place 3. An active blur at 2 belongs to the pop-up above it, so the
    // container takes place 2 and pushes both up.
    const bool liesAboveBlur = blurIndex < index || (blurIndex == index && !blurObject->ActiveSelf());
    layout_GameObject->GetTransform()->SetSiblingIndex(liesAboveBlur ? index + 1 : index);
}

}  // namespace qz
