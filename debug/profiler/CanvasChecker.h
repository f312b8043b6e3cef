#pragma once

#include "engine/scene/Script.h"

namespace qz {

namespace engine {
class Canvas;
class CanvasGroup;
class CanvasRenderer;
}  // namespace engine

/// The blink marker on a canvas's object: while it blinks, the canvas's group alpha goes 1, 0, 1, 0, 1 over five
/// frames and then back to what it was. It draws nothing and takes no pointer input.
class CanvasTesterImage : public engine::Script {
    QZ_TYPE(CanvasTesterImage, engine::Script, "QZDebug.CanvasTesterImage")

public:
    static constexpr int kBlinkSteps = 5;

    /// Unless it is blinking already.
    void StartBlink();

    /// 0 while idle, else the blink step.
    int tipUpdate = 0;
    /// The group-alpha component that it added, which goes with it.
    Ref<engine::CanvasGroup> addedGroup;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void EndBlink();

    Ref<engine::CanvasGroup> group_;
    float earlierAlpha_ = 1;
};

/// Makes every canvas blink whenever one of its own graphics moved, so that needless rebuilds stand out.
class CanvasChecker {
public:
    /// The one of the debug menu's item.
    static CanvasChecker& Shared();

    /// Marks every canvas but `ignore`, after switching off what was on.
    void enableCanvasCheck(const Ref<engine::Canvas>& ignore);
    void disableCanvasCheck();
    bool IsOn() const { return allCanvasCheck.has_value(); }

    /// The markers added, or none while off.
    std::optional<std::vector<Ref<CanvasTesterImage>>> allCanvasCheck;

private:
    void BeforeCanvasesRender();

    std::vector<Ref<engine::CanvasRenderer>> renderers_;
    /// Kept so that the very listener that was added is the one removed.
    Action listener_ = [this] { BeforeCanvasesRender(); };
    bool listening_ = false;
};

}  // namespace qz
