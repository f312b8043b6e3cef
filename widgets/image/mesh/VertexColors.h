#pragma once

#include "engine/math/Color.h"

namespace qz {

/// How the mesh effects turn colours into vertex colours and combine them.
class VertexColors {
public:
    /// Each channel clamped to 0..1, times 255, rounded half to even.
    static engine::Color32 FromColor(engine::Color color);
    /// Per channel (a × b) >> 8, so that white times white is 254.
    static engine::Color32 Multiply(engine::Color32 a, engine::Color32 b);
    /// Per channel a + (b - a) × t, truncated.
    static engine::Color32 Lerp(engine::Color32 a, engine::Color32 b, float t);
};

}  // namespace qz
