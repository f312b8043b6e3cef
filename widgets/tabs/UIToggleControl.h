#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Graphic.h"

namespace qz {

class UIToggleButton;

/// How UIToggleControl lines its buttons up: the corner or edge where the row or column starts.
enum class LayoutType {
    LeftTopHorizontal,
    LeftBottomHorizontal,
    RightTopHorizontal,
    RightBottomHorizontal,
    CenterTopHorizontal,
    CenterBottomHorizontal,
    LeftTopVertical,
    LeftBottomVertical,
    RightTopVertical,
    RightBottomVertical,
    CenterLeftVertical,
    CenterRightVertical,
};
QZ_ENUM(LayoutType, "QZFrame.UIToggleControl.LayoutType", LeftTopHorizontal, LeftBottomHorizontal, RightTopHorizontal,
        RightBottomHorizontal, CenterTopHorizontal, CenterBottomHorizontal, LeftTopVertical, LeftBottomVertical,
        RightTopVertical, RightBottomVertical, CenterLeftVertical, CenterRightVertical)

/// Makes its direct children, each with a UIToggleButton, a strip of mutually exclusive buttons, lays them out and
/// reports the index of the one that becomes selected.
class UIToggleControl : public engine::ToggleGroup {
    QZ_TYPE(UIToggleControl, engine::ToggleGroup, "QZFrame.UIToggleControl")

public:
    static void Describe(TypeBuilder<UIToggleControl>& type);

    LayoutType layoutType = LayoutType::LeftTopHorizontal;
    /// In a row the gap between buttons and in a column an offset of the whole column; yInterval the other way.
    float xInterval = 0;
    float yInterval = 0;
    /// Raised with a button's `index` when it becomes selected.
    Delegate<void(int)> onSelectCall;

    /// Switches the button of that index on; false when there is none.
    bool ShowPage(int index);
    Ref<UIToggleButton> GetToggleButton(int index);
    /// Taken on first use and never refreshed.
    const std::vector<Ref<UIToggleButton>>& ToggleButtons();
    /// -1 when none is on.
    int GetSelectedIndex();
    /// Those of the direct children now, in child order.
    std::vector<Ref<UIToggleButton>> GetUIToggleButtons() const;

    void LayoutButtonChilds();
    float GetCenterStartX(const std::vector<Ref<UIToggleButton>>& list) const;
    float GetCenterStartY(const std::vector<Ref<UIToggleButton>>& list) const;
    void LayoutHorizontal(const std::vector<Ref<UIToggleButton>>& list, float sx, float sy, float xd, float yd);
    void LayoutVertical(const std::vector<Ref<UIToggleButton>>& list, float sx, float sy, float xd, float yd);

private:
    std::optional<std::vector<Ref<UIToggleButton>>> _toggleBtns;
};

/// One button of a UIToggleControl: its children "UncheckImage" and "CheckImage" are its two looks, made when
/// missing, and it may own a page panel that is shown only while it is selected.
class UIToggleButton : public engine::Script {
    QZ_TYPE(UIToggleButton, engine::Script, "QZFrame.UIToggleButton")

public:
    static void Describe(TypeBuilder<UIToggleButton>& type);

    Ref<engine::Toggle> toggle;
    bool usePagePanel = false;
    Ref<engine::GameObject> pagePanel;
    /// The button's identity in the strip, not its child position.
    int index = 0;

    void CheckShowPagePanel(bool isShow) { CheckShowPagePanel(isShow, false); }
    void CheckShowPagePanel(bool isShow, bool force);
    /// The graphic of the named child, which is made, with an image, when missing.
    Ref<engine::Graphic> GetImage(const std::string& name);
    /// Makes a "PagePanel" beside the button when one is wanted and none is set.
    void CheckAddPagePanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<engine::Graphic> _uncheckImage;
    Ref<engine::Graphic> _checkImage;
    std::optional<std::vector<Ref<engine::GameObject>>> _uncheckChilds;
    std::optional<std::vector<Ref<engine::GameObject>>> _checkChilds;
    Ref<UIToggleControl> _control;
    bool _isOn = false;
};

}  // namespace qz
