#pragma once

#include "frame/ui/popup/PopLayout.h"

namespace qz {

namespace engine {
class BaseEventData;
}

class BlurBackground;

/// A pop-up layer: the system manager has one, and so has each stage. It orders its pop-ups by priority, puts a
/// background behind each, hides what they cover and closes the top one on a touch outside it. Main thread only.
class PopManager : public Object {
    QZ_TYPE(PopManager, Object, "QZFrame.PopManager")

public:
    using Pop = std::shared_ptr<PopLayout>;

    /// None without a system manager, and without a current stage.
    static Ref<PopManager> OfSystem();
    static Ref<PopManager> OfCurrentStage();

    Event<const Pop&> PopToTopCallBack;
    Event<const Pop&> NotifyAddPopLayout;
    /// After every request for a removal, even of a pop-up that was not in the layer.
    Event<const Pop&> NotifyRemovePopLayout;
    Event<> PopEmptyCallBack;
    /// The owning stage's content is hidden while a blurred pop-up covers it.
    Action HideCurStageDelegate;
    Action ShowCurStageDelegate;
    /// Cleared before Initialize, the layer has no blur object and only dims.
    bool isOpenBlur = true;
    Ref<BlurBackground> blur;
    Ref<engine::Transform> PopRoot;

    /// The root's first child becomes the blur object.
    void Initialize(Ref<engine::Transform> rootTransform);
    const Ref<engine::GameObject>& BlurBG() const { return _blurBG; }
    void SetBlurBG(Ref<engine::GameObject> blurObject) { _blurBG = std::move(blurObject); }
    bool CurStageShowState() const { return _curStageShowState; }

    Pop AddPopPanel(Pop popLayout);
    /// Destroys its container, but does not dispose it.
    void RemovePopPanel(Pop popLayout);
    /// Disposes every pop-up from the top down, whatever they throw.
    void RemoveAllDialog();
    /// Removes them instead.
    void CleanPopPanel();

    /// Just above the topmost pop-up whose priority is not higher.
    int PriorityToLayoutIndex(int priority) const;
    /// Moves each container from that place up by the depths below it, from wherever it is now.
    void ResetLayoutDepth(int layoutIndex);
    /// Hides the pop-ups below the top, now that `curPanel` has its content.
    void HandPreDialogState(const Ref<PopLayout>& curPanel);

    /// CreateMask, then the notice of a new top and the hiding of the stage.
    void CreateMaskBG(const Pop& popLayout);
    void CreateMask(const Pop& popLayout);
    void RemoveMask(bool isBlur);
    /// CreateMaskBG, which for a blurred system dialog waits for the end of the frame.
    Routine IOSCreateMask(Pop popLayout);

    void OnMaskClick(const Ref<engine::GameObject>& /*go*/, engine::BaseEventData& eventData) {
        TouchOutOfBounds(eventData);
    }
    void TouchOutOfBounds(engine::BaseEventData& eventData);

    /// The live list, bottom first.
    const std::vector<Pop>& getPanelList() const { return popPanelList; }
    int GetPoplayoutCount() const { return CountOf(popPanelList); }
    int getPopCount() const { return GetPoplayoutCount(); }
    Pop GetTopPopLayout() const { return popPanelList.empty() ? nullptr : popPanelList.back(); }
    bool IsTopPopLayout(const Ref<PopLayout>& popLayout) const;
    bool HasPopPanel(const Ref<PopLayout>& panel) const;
    /// The lowest of exactly that class, and of that name.
    Pop GetPopLayoutByType(const Type& popType) const;
    Pop FindFirstPopLayoutByName(std::string_view name) const;

private:
    Pop FindFirst(const auto& matches) const;
    void TakeOut(const Pop& pop);
    void RevealTop();

    std::vector<Pop> popPanelList;
    bool _curStageShowState = true;
    Ref<engine::GameObject> _blurBG;
    /// The blur object that already reports its clicks here.
    Ref<engine::GameObject> clickableBlur_;
};

}  // namespace qz
