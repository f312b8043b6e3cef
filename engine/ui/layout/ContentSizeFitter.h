/*
 * Resizes its own object, each axis with a mode of its own. As a self controller it runs before
 * the groups on the same object, which then place their children in the new size.
 */
#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace qz::engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
QZ_ENUM(FitMode, "Engine.FitMode", Unconstrained, MinSize, PreferredSize)

/// Gives its rectangle the size that the object's layout elements ask for.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
    QZ_TYPE(ContentSizeFitter, LayoutBehaviour, "Engine.ContentSizeFitter", ILayoutSelfController)

public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value) { Change(horizontalFit_, value); }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value) { Change(verticalFit_, value); }

    void SetLayoutHorizontal() override { Fit(0, horizontalFit_); }
    // Runs after the whole horizontal pass, so a height that depends on the width is asked for
    // once the width is set.
    void SetLayoutVertical() override { Fit(1, verticalFit_); }

private:
    void Fit(int axis, FitMode mode);

    // Both axes start unconstrained, so a new fitter changes nothing until a mode is set.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace qz::engine
