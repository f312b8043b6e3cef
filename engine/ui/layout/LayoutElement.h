/*
 * Holds fixed layout sizes for one object, each of them optional. Two readers use it:
 * LayoutUtility::GetSizes weighs the sizes by priority against those of other elements on the
 * object, and LayoutGroup::GatherRectChildren looks at the ignore flag.
 */
#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace qz::engine {

/// Overrides the sizes that its object asks for, where they are not negative, or keeps it out of its parent's group.
class LayoutElement : public LayoutBehaviour, public ILayoutElement {
    QZ_TYPE(LayoutElement, LayoutBehaviour, "Engine.LayoutElement", ILayoutElement)

public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    // Affects only the parent's group. The sizes still count when the object's own are asked for,
    // as by a ContentSizeFitter beside it.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Change(ignoreLayout_, value); }
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float value) { Change(minWidth_, value); }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float value) { Change(minHeight_, value); }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { Change(preferredWidth_, value); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { Change(preferredHeight_, value); }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }
    int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int value) { Change(layoutPriority_, value); }

    LayoutSizes GetLayoutSizes(int axis) override;

private:
    bool ignoreLayout_ = false;
    // -1 stands for no opinion, whereas 0 is a real answer that can win the vote.
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    // One above the default of ILayoutElement, so a minimum of 20 here beats a minimum of 50 from
    // a LayoutGroup on the same object.
    int layoutPriority_ = 1;
};

}  // namespace qz::engine
