/*
 * Adds up frame time and moves the image to the next sprite once the sum exceeds the interval;
 * each enabling restarts the count.
 */
#include "widgets/image/anim/SequenceFrameAnim.h"

#include "engine/platform/Console.h"
#include "engine/scene/Time.h"

namespace qz {

void SequenceFrameAnim::Describe(TypeBuilder<SequenceFrameAnim>& type) {
    type.Field("spritesList", &SequenceFrameAnim::spritesList);
    type.Field("stepInterval", &SequenceFrameAnim::stepInterval);
}

void SequenceFrameAnim::Awake() {
    target = GetComponent<engine::Image>();
    if (spritesList.empty()) engine::Console::Error("没有添加序列帧！！！");
}

void SequenceFrameAnim::Reset() {
    curFrame = 0;
    fDelta = 0;
}

void SequenceFrameAnim::Update() {
    fDelta += engine::Time::DeltaTime();
    if (fDelta <= stepInterval) return;
    // The surplus is dropped: at an interval of 0.5, a frame of 1.2 seconds still advances one
    // sprite.
    fDelta = 0;
    Play(curFrame + 1);
}

void SequenceFrameAnim::Play(int frame) {
    if (spritesList.empty()) return;
    // This also makes the loop, as Update asks for one past the last.
    if (frame < 0 || frame >= CountOf(spritesList)) frame = 0;
    if (target) target->SetSprite(spritesList[frame]);
    curFrame = frame;
}

}  // namespace qz
