#pragma once

#include "engine/scene/Script.h"

namespace qz {

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The debug overlay's display of the frame rate and of how far frames overrun the budget of the target rate.
class FrameRateView : public engine::Script {
    QZ_TYPE(FrameRateView, engine::Script, "QZDebug.FrameRateView")

public:
    static void Describe(TypeBuilder<FrameRateView>& type);

    /// Rewrites the rate, and the overrun when a frame went over budget since the last reset.
    void updateReport();
    void resetOverInfo();
    /// Shows the reset button and enables the background, or hides and disables them.
    void setInteractable(bool on);
    /// Counts one frame of that many seconds.
    void CountFrame(float duration);

    Ref<engine::Text> txt_fps;
    Ref<engine::Text> txt_over;
    Ref<engine::Image> background;
    Ref<engine::Button> btn_reset;
    /// Seconds between refreshes.
    float updateRate = 0.3f;

    float deltaFrameTime = 0;
    int deltaFrameCounter = 0;
    float overTime = 0;
    float maxOverTime = 0;
    int overFrameCounter = 0;
    int FrameCounter = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace qz
