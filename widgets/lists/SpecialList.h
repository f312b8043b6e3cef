#pragma once

#include "engine/ui/events/EventData.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

class CCNode;

/// A horizontal carousel of items that the user drags sideways. Items near the middle are larger and nearer; when a
/// drag ends, every item glides in 0.1 s to a slot so that one stands in the middle slot, which is then reported.
/// Its GameObjectList names the item container first and the container of slot markers second. At least three slots
/// are expected.
class SpecialList : public QZBehaviour {
    QZ_TYPE(SpecialList, QZBehaviour, "QZFrame.SpecialList")

public:
    static void Describe(TypeBuilder<SpecialList>& type);

    /// Multiplies the pointer's horizontal movement.
    float ScreenScalerFactor() const { return _screenScalerFactor; }
    void SetScreenScalerFactor(float factor) { _screenScalerFactor = factor; }
    const Ref<engine::GameObject>& content() const { return _content; }
    void Setcontent(const Ref<engine::GameObject>& container) { _content = container; }

    /// Takes the index and the item that stops in the middle.
    Delegate<void(int, const Ref<engine::GameObject>&)> StopMiddleCallBack;
    int StopMiddleIndex = 0;
    Ref<engine::GameObject> StopMiddleObject;
    /// Glides finished so far.
    int movendNum = 0;
    bool isCanSroll = true;

    /// Puts new items on the slots from `offset` on, and beyond the last slot, then calls Init.
    void SetItem(const std::vector<Ref<engine::GameObject>>& listitems, int offset);
    /// Again whenever the item container's children change.
    void Init();
    void onDrag(const Ref<engine::GameObject>& go, engine::PointerEventData& eventData);
    void onEndDrag(const Ref<engine::GameObject>& go, engine::PointerEventData& eventData);
    float GetPosZByPosX(float posx) const;
    float GetScaleByPosX(float posx) const;
    void RunActionMoving();
    void ActionEnd(const std::shared_ptr<CCNode>& node);
    void DisableScroll() { isCanSroll = false; }
    void EnableScroll() { isCanSroll = true; }

    const std::vector<Ref<engine::GameObject>>& Items() const { return items; }
    const std::vector<Ref<engine::GameObject>>& Slots() const { return _posList; }

protected:
    void Awake() override;

private:
    engine::Vector3 SlotPosition(int slot) const;
    engine::Vector3 SlotScale(int slot) const;
    int MiddleSlot() const { return (static_cast<int>(_posList.size()) - 1) / 2; }
    float Step() const;
    /// The item to stand in the middle, or -1 when the items lie all on one side of it.
    int ChooseMiddle() const;
    void Place(int item, int slot);

    float _screenScalerFactor = 1;
    Ref<engine::GameObject> _content;
    Ref<engine::GameObject> _posContent;
    std::vector<Ref<engine::GameObject>> _posList;
    Ref<engine::GameObject> _middlePos;
    float _ZPosDeta = 0;
    float _scaleDeta = 0;
    std::vector<Ref<engine::GameObject>> items;
    std::vector<engine::Vector3> _endPos;
    std::vector<engine::Vector3> _endScale;
};

}  // namespace qz
