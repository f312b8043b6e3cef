#pragma once

#include "engine/ui/events/Handlers.h"
#include "widgets/audio/AuthoredSound.h"

namespace qz {

/// Plays its clip, or else its sound-bank event, at each click of its object. The asset path is not used.
class ClickAudioPlay : public AuthoredSound, public engine::IPointerClickHandler {
    QZ_TYPE(ClickAudioPlay, AuthoredSound, "QZPlugins.ClickAudioPlay", engine::IPointerClickHandler)

public:
    void ClickPlayAudioSource();
    void OnPointerClick(engine::PointerEventData&) override { ClickPlayAudioSource(); }
};

}  // namespace qz
