/*
 * Keeps the mixer's count of enabled listeners, so enabling and disabling must come in pairs.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace qz::engine {

void AudioListener::OnEnable() {
    AudioMixer::Get().AddListener();
}

void AudioListener::OnDisable() {
    AudioMixer::Get().RemoveListener();
}

}  // namespace qz::engine
