/*
 * Sends each click to the effect hook as a one-shot clip, or to PlayBankEvent without a clip.
 */
#include "widgets/audio/ClickAudioPlay.h"

namespace qz {

void ClickAudioPlay::ClickPlayAudioSource() {
    if (audioClip) {
        IgnoringErrors(
            [&] { CallIfSet(Hooks::PlayAudioClipFunc, audioClip, QZAudioPlayManagerType::ONCE, false, nullptr); });
    } else {
        PlayBankEvent(false);
    }
}

}  // namespace qz
