#pragma once

#include "frame/ui/popup/PopLayout.h"

namespace qz {

/// A pop-up that plays the common opening and closing animations, and so leaves its layer only some time after
/// Dispose. Content with an animation component of its own gets neither.
class AnimatedPopLayout : public PopLayout {
    QZ_TYPE(AnimatedPopLayout, PopLayout, "QZFrame.AnimatedPopLayout")

public:
    using PopLayout::PopLayout;

    /// Seconds from Dispose to the disposal. Set when the opening animation is added.
    float DisposeDelay = 0;

    void NotifyLoaded() override;
    /// Without delay when the content is missing or inactive, or there is no active stage to wait on.
    void Dispose() override;
    void DisposeImmediate() { PopLayout::Dispose(); }
    Routine delayDispose();

    void PlayDisposeAnimate();
    /// Replaces what the first Dispose runs.
    void SetDisposeAnimateDelegate(Action theDelegate) { _disposeAnimateDelegate = std::move(theDelegate); }

private:
    Ref<engine::Script> DelayHost() const;

    Action _disposeAnimateDelegate;
};

}  // namespace qz
