/*
 * Measures frame times and writes the rate and the overrun to two texts. Update hands the unscaled
 * frame time to CountFrame, which feeds two sets of counters: the delta ones, cleared at each
 * refresh, and the overrun ones, which build up until resetOverInfo. That method clears both sets,
 * on a click of the reset button or once more than 200 frames are counted.
 */
#include "debug/gui/FrameRateView.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "runtime/Numeric.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

namespace {

constexpr int kResetAfterFrames = 200;

}  // namespace

void FrameRateView::Describe(TypeBuilder<FrameRateView>& type) {
    type.Field("txt_fps", &FrameRateView::txt_fps);
    type.Field("txt_over", &FrameRateView::txt_over);
    type.Field("background", &FrameRateView::background);
    type.Field("btn_reset", &FrameRateView::btn_reset);
    type.Field("updateRate", &FrameRateView::updateRate);
    type.Method("resetOverInfo", &FrameRateView::resetOverInfo);
}

void FrameRateView::Start() {
    if (btn_reset) btn_reset->onClick.Add({this, &FrameRateView::resetOverInfo});
}

void FrameRateView::Update() {
    CountFrame(Time::UnscaledDeltaTime());
}

void FrameRateView::CountFrame(float duration) {
    ++FrameCounter;
    ++deltaFrameCounter;
    deltaFrameTime += duration;
    const int target = Application::Get().targetFrameRate;
    // A target of 50 gives a budget of 20 ms, so a frame of 32 ms adds 12 ms to overTime. A
    // negative target is treated as 60.
    const float budget = target < 0 ? 1.f / 60 : 1.f / static_cast<float>(target);
    if (duration > budget) {
        overTime += duration - budget;
        maxOverTime = std::max(maxOverTime, duration - budget);
        ++overFrameCounter;
    }
    // The refresh comes before the reset, so that a refresh due on the 201st frame still sees the
    // counts.
    if (deltaFrameTime > updateRate) updateReport();
    if (FrameCounter > kResetAfterFrames) resetOverInfo();
}

void FrameRateView::updateReport() {
    // The rate is rewritten on every refresh, so that a game that never overruns shows it too.
    if (deltaFrameCounter <= 0) return;
    // Ten frames in 0.4 s average 0.04 s, which shows as 25.0.
    if (txt_fps) txt_fps->SetText(Format("{0:N1}", 1 / (deltaFrameTime / static_cast<float>(deltaFrameCounter))));
    if (overFrameCounter > 0 && txt_over) {
        txt_over->SetText(Format("{0}/{1}(ms)", Truncate<int>(overTime / static_cast<float>(overFrameCounter) * 1000),
                                 Truncate<int>(maxOverTime * 1000)));
    }
    deltaFrameTime = 0;
    deltaFrameCounter = 0;
}

void FrameRateView::resetOverInfo() {
    deltaFrameTime = 0;
    deltaFrameCounter = 0;
    overTime = 0;
    maxOverTime = 0;
    overFrameCounter = 0;
    FrameCounter = 0;
}

void FrameRateView::setInteractable(bool on) {
    if (btn_reset) btn_reset->GetGameObject()->SetActive(on);
    if (background) background->SetEnabled(on);
}

}  // namespace qz
