#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Sounds that share a switch and a volume. The numbers are part of the stored settings' keys.
enum class SoundGroup { Music, Sound, Voice, Group2, Group3, Group4, Group5, Group6 };
QZ_ENUM(SoundGroup, "QZFrame.SoundGroup", Music, Sound, Voice, Group2, Group3, Group4, Group5, Group6)

enum class QZAudioPlayManagerType { LOOP, ONCE };
QZ_ENUM(QZAudioPlayManagerType, "QZPlugins.QZAudioPlayManagerType", LOOP, ONCE)

}  // namespace qz
