#pragma once

#include "engine/scene/Behaviour.h"

namespace qz::engine {

/// Sound is heard while at least one of these is enabled. Where it stands does not matter.
class AudioListener : public Behaviour {
    QZ_TYPE(AudioListener, Behaviour, "Engine.AudioListener")

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qz::engine
