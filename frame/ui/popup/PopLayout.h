#pragma once

#include "frame/core/object/CmdAttribute.h"
#include "frame/core/object/QZObject.h"
#include "frame/ui/panel/PanelDescriptor.h"
#include "frame/ui/panel/UIPanel.h"

namespace qz {

class PopLayout;
class PopManager;

/// Base of the components that PopLayout::AddScript puts on a pop-up's content.
class PopLayoutBehaviour : public QZUIBehaviour {
    QZ_TYPE(PopLayoutBehaviour, QZUIBehaviour, "QZFrame.PopLayoutBehaviour")

public:
    Ref<PopLayout> layout;

    void SetLayout(Ref<PopLayout> pop) { layout = std::move(pop); }
    /// Disposes the pop-up, if there is one.
    void Dispose();
};

/// Leads from a pop-up's content back to the pop-up.
class PopLayoutHolder : public engine::Script {
    QZ_TYPE(PopLayoutHolder, engine::Script, "QZFrame.PopLayoutHolder")

public:
    void SetPopLayout(Ref<PopLayout> pop) { _layout = std::move(pop); }
    const Ref<PopLayout>& GetPopLayout() const { return _layout; }

private:
    Ref<PopLayout> _layout;
};

/// A panel shown above a stage: layer root > container > content. It enters its layer, which then keeps it alive,
/// before its content has loaded, and leaves it when disposed. The content's command binders run the pop-up's marked
/// methods. Main thread only.
///
///     PopLayout::show<UIPanel>("Assets/UI/Shop", &TypeOf<ShopView>(), /*isBlurBackGround=*/true);
class PopLayout : public QZObject, public ICammandProvider, public IReleaseList {
    QZ_TYPE(PopLayout, QZObject, "QZFrame.PopLayout", ICammandProvider, IReleaseList)

public:
    using Listener = Delegate<void(const std::shared_ptr<PopLayout>&)>;

    explicit PopLayout(bool mode = true, bool isSystemDialog = false) { init(mode, isSystemDialog); }
    PopLayout(std::string assetBundle, std::string resName, std::string name, bool mode = true,
              bool isSystemDialog = false);
    /// Back to the defaults of depth, loaded state, hiding and backgrounds.
    void init(bool isModal, bool isSystemDialog = false);

    /// The content has loaded.
    bool IsInited;
    /// The Escape key closes it even though it is modal.
    bool DisposeWhenEsc = false;
    /// Whether a missing template or a failing loaded callback disposes it.
    bool DisposeWhenLoadedError = true;
    /// Higher ones lie on top. Read when it is shown.
    int priority = 0;
    /// Modal: touches outside it are ignored.
    bool mode;
    /// The container, and the content below it.
    Ref<engine::GameObject> layout_GameObject;
    Ref<engine::GameObject> prefab_GameObject;
    /// How far it moves the pop-ups above it towards the camera.
    float Depth;
    /// The layer that it was shown in.
    Ref<PopManager> motherContainer;
    bool HideWhenNewDialog;
    bool IsSystemDialog;
    /// The blur wins when both backgrounds are asked for.
    bool isBlurBackGround;
    bool isAlphaMask;
    float AlphaMask;
    Event<> DisposeCallback;
    Event<> OnHideCB;
    Event<> OnShowCB;
    Ref<PopLayoutHolder> Holder;
    std::optional<std::string> assetBundle;
    std::optional<std::string> resName;
    const Type* ViewType = nullptr;
    /// Replaced, when content is requested with a descriptor, by the name of the view type or else of the asset.
    std::string Name;
    Ref<engine::GameObject> popPrefab;
    Value viewParam;
    Ref<UIPanel> uiPanel;

    // These make a pop-up with a panel of class T and show it.

    /// The panel decides what to load.
    template <std::derived_from<UIPanel> T, std::same_as<bool> Bool = bool>
    static std::shared_ptr<PopLayout> show(Bool mode = true, bool isSystemDialog = false) {
        return Open(TypeOf<T>(), std::nullopt, {.mode = mode, .isSystemDialog = isSystemDialog});
    }
    /// The view is the class whose full name is the asset's name, if there is one.
    template <std::derived_from<UIPanel> T>
    static std::shared_ptr<PopLayout> show(const std::string& assetPathName, bool isBlurBackGround = false,
                                           bool mode = true, bool isSystemDialog = false,
                                           bool HideWhenNewPoplayout = true, Value viewParam = {}) {
        return show<T>(assetPathName, ViewTypeOf(assetPathName), isBlurBackGround, mode, isSystemDialog,
                       HideWhenNewPoplayout, false, true, std::move(viewParam));
    }
    template <std::derived_from<UIPanel> T>
    static std::shared_ptr<PopLayout> show(const std::string& assetPathName, const Type* viewType,
                                           bool isBlurBackGround = false, bool mode = true, bool isSystemDialog = false,
                                           bool hideWhenNewDialog = true, bool disposeWhenEsc = false,
                                           bool isAlphaMask = true, Value viewParam = {},
                                           float maskAlpha = kDefaultMaskAlpha) {
        return Open(
            TypeOf<T>(), PanelDescriptor::FromPath(assetPathName, viewType, std::move(viewParam)),
            {isBlurBackGround, mode, isSystemDialog, hideWhenNewDialog, disposeWhenEsc, isAlphaMask, maskAlpha});
    }
    template <std::derived_from<UIPanel> T>
    static std::shared_ptr<PopLayout> show(const Ref<engine::GameObject>& popPrefab, const Type* viewType,
                                           bool isBlurBackGround = false, bool mode = true, bool isSystemDialog = false,
                                           bool hideWhenNewDialog = true, bool disposeWhenEsc = false,
                                           bool isAlphaMask = true, Value viewParam = {},
                                           float maskAlpha = kDefaultMaskAlpha) {
        return Open(
            TypeOf<T>(), PanelDescriptor(popPrefab, viewType, std::move(viewParam)),
            {isBlurBackGround, mode, isSystemDialog, hideWhenNewDialog, disposeWhenEsc, isAlphaMask, maskAlpha});
    }

    /// Makes the container and starts loading. A template given directly loads inside the call. Without a layer, as for
    /// a stage's pop-up while no stage is current, it logs an error and gives none.
    template <std::derived_from<UIPanel> T = UIPanel>
    Ref<T> setContent(const std::optional<PanelDescriptor>& panelDesc = {}, const Ref<PopManager>& popManager = {}) {
        return Cast<T>(setContent(TypeOf<T>(), panelDesc, popManager));
    }
    Ref<UIPanel> setContent(const Type& panelType, const std::optional<PanelDescriptor>& panelDesc,
                            Ref<PopManager> popManager);

    /// In the system layer or in that of the current stage, if there is one. Both forms ignore a disposed pop-up.
    void show();
    void show(const Ref<PopManager>& popContainer);

    /// Disposes the pop-up whose content that is, and tells whether there was one.
    static bool Close(const Ref<engine::Transform>& viewTransform);
    void Dispose() override;
    /// What a touch outside a pop-up that is not modal does.
    virtual void DisposeOutTouch() { Dispose(); }

    /// Runs inside the call when the content has already loaded.
    virtual void AddNotifyLoadedCB(Listener cb);
    virtual void NotifyLoaded();

    /// Both give none while there is no content.
    template <std::derived_from<PopLayoutBehaviour> T>
    Ref<T> AddScript() {
        const Ref<T> script = prefab_GameObject ? prefab_GameObject->AddComponent<T>() : nullptr;
        if (script) script->SetLayout(this);
        return script;
    }
    template <class T>
    Ref<T> GetScript() const {
        return prefab_GameObject ? prefab_GameObject->GetComponent<T>() : nullptr;
    }
    const Ref<UIPanel>& GetPanel() const { return uiPanel; }

    /// Hidden, but still in its layer.
    bool isFakeHide() const { return is_fake_hide; }
    void OnFakeHide();
    void OnFakeShow();
    void OnZOrderChanged(bool isTop);
    /// Puts the container at that place of the layer's list, allowing for the blur object. Does nothing without one.
    void SetLayoutSiblingIndex(int index);

    /// Gives the provider to every command binder at or below the object, and to the first active command bridge.
    static void setCammandProvider(const Ref<ICammandProvider>& cp, const Ref<engine::GameObject>& go);

private:
    static constexpr float kDefaultMaskAlpha = 0.6f;

    struct Options {
        bool isBlurBackGround = true;
        bool mode = true;
        bool isSystemDialog = false;
        bool hideWhenNewDialog = true;
        bool disposeWhenEsc = false;
        bool isAlphaMask = true;
        float maskAlpha = kDefaultMaskAlpha;
    };

    static std::shared_ptr<PopLayout> Open(const Type& panelType, const std::optional<PanelDescriptor>& panelDesc,
                                           const Options& options);
    static const Type* ViewTypeOf(const std::string& assetPathName);

    Ref<PopManager> DefaultLayer() const;
    void OnPanelLoaded(const Ref<UIPanel>& panel, const Ref<engine::GameObject>& content);
    void OnPanelLoadFailed();
    /// `failure` is the text that the log puts between the name and the message.
    void RunLoadedCallback(std::string_view failure, const Listener& callback);

    Event<const std::shared_ptr<PopLayout>&> _loadedCallback;
    bool is_fake_hide = false;
    /// Set before the disposal calls out, which the disposed mark is not.
    bool isReleased_ = false;
};

}  // namespace qz
