#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "widgets/lists/carousel/EnhanceItem.h"
#include "widgets/lists/carousel/EnhanceScrollViewDragController.h"

namespace qz {

/// Where the carousel's drags come from: rays of the drag controller, or the interface's drag events.
enum class InputSystemType { RayCastInput, UIDragInput };
QZ_ENUM(InputSystemType, "QZFrame.EnhanceScrollView.InputSystemType", RayCastInput, UIDragInput)

/// A carousel of a fixed set of items along a track from 0 to 1, whose curves give each item's x, scale and drawing
/// order at its place on the track. One value shifts every item at once: drags change it, and clicks, the two buttons
/// and the end of a drag glide it until an item sits in the middle (0.5), which is highlighted. The curves repeat
/// beyond 0 and 1. The carousel made last is the one that item clicks reach.
class EnhanceScrollView : public engine::Script {
    QZ_TYPE(EnhanceScrollView, engine::Script, "QZFrame.EnhanceScrollView")

public:
    static void Describe(TypeBuilder<EnhanceScrollView>& type);
    static Ref<EnhanceScrollView> GetInstance() { return instance_; }

    InputSystemType inputType = InputSystemType::RayCastInput;
    engine::AnimationCurve scaleCurve;
    engine::AnimationCurve positionCurve;
    engine::AnimationCurve depthCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    int startCenterIndex = 0;
    float cellWidth = 10;
    /// `cellWidth` x the item count once set up.
    float totalHorizontalWidth = 500;
    /// Every item's y.
    float yFixedPositionValue = 46;
    float lerpDuration = 0.2f;
    float mCurrentDuration = 0;
    int mCenterIndex = 0;
    /// A glide runs.
    bool enableLerpTween = true;
    Ref<EnhanceItem> curCenterItem;
    Ref<EnhanceItem> preCenterItem;
    /// A new target may be chosen.
    bool canChangeItem = true;
    /// The track's distance between neighbouring items.
    float dFactor = 0.2f;
    /// A glide's start and target, or the current value.
    float originHorizontalValue = 0.1f;
    float curHorizontalValue = 0.5f;
    /// Taken off every x.
    int moveOffset = 0;
    Ref<engine::Camera> sourceCamera;
    Ref<EnhanceScrollViewDragController> dragController;
    std::vector<Ref<EnhanceItem>> listEnhanceItems;
    /// The same items, by x.
    std::vector<Ref<EnhanceItem>> listSortedItems;
    Ref<engine::Image> _image;
    /// Track change for each unit of horizontal drag.
    float factor = 0.001f;
    /// Called after each glide ends.
    Action updateCallBack;

    /// Stores the items and the start index; InitLaterInStart must follow.
    void initEnhanceScrollView(const std::vector<Ref<EnhanceItem>>& _listItems, int startIndex);
    /// Takes the carousel items among the objects, and sets up at once.
    void initEnhanceScrollViewByScript(const std::vector<Ref<engine::GameObject>>& arr_eiList, int startIndex);
    void initLaterInStart();

    void UpdateEnhanceScrollView(float fValue);
    float GetXPosValue(float sliderValue, float added) const;
    void SortEnhanceItem();
    void LerpTweenToTarget(float originValue, float targetValue, bool needTween = false);
    void OnTweenOver();
    void SetHorizontalTargetItemIndex(const Ref<EnhanceItem>& selectItem);
    void SetHorizontalTargetItemIndex(const Ref<engine::GameObject>& clickItem);
    void OnBtnRightClick();
    void OnBtnLeftClick();
    void OnDragEnhanceViewMove(engine::Vector2 delta);
    void OnDragEnhanceViewEnd();
    void EnableDrag(bool isEnabled);
    void DisableLerpTween() { enableLerpTween = false; }
    Ref<EnhanceItem> getCurCenterItem() const { return curCenterItem; }
    int getCurCenterItemIndexInFirstInputList() const;
    void setAction(const Action& action) { updateCallBack = action; }
    void SetCurrentImage(const Ref<engine::Image>& image) { _image = image; }
    Ref<engine::Image> GetCurrentImage() const { return _image; }

protected:
    void Awake() override;
    void Update() override;

private:
    /// Set up, with items: everything else does nothing before.
    bool IsSetUp() const { return !listEnhanceItems.empty() && curCenterItem; }
    /// The middle item's place in the list, -1 when it is not in it.
    int CenterPlace() const;

    static inline Ref<EnhanceScrollView> instance_;
};

}  // namespace qz
