#pragma once

#include "frame/action/values/CCTypes.h"

namespace qz {

/// The comparison and blend constants of OpenGL. Its headers define these names as macros, so the two cannot meet in
/// one source file.
class CCOGLES {
public:
    enum : int { GL_NEVER = 512, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS };
    enum : int {
        GL_ZERO = 0,
        GL_ONE = 1,
        GL_SRC_COLOR = 768,
        GL_ONE_MINUS_SRC_COLOR,
        GL_SRC_ALPHA,
        GL_ONE_MINUS_SRC_ALPHA,
        GL_DST_ALPHA,
        GL_ONE_MINUS_DST_ALPHA,
        GL_DST_COLOR,
        GL_ONE_MINUS_DST_COLOR,
        GL_SRC_ALPHA_SATURATE,
    };

    /// Blend::One for anything that is no blend factor.
    static constexpr Blend GetBlend(int glBlend) {
        switch (glBlend) {
            case GL_ZERO: return Blend::Zero;
            case GL_SRC_COLOR: return Blend::SourceColor;
            case GL_ONE_MINUS_SRC_COLOR: return Blend::InverseSourceColor;
            case GL_SRC_ALPHA: return Blend::SourceAlpha;
            case GL_ONE_MINUS_SRC_ALPHA: return Blend::InverseSourceAlpha;
            case GL_DST_ALPHA: return Blend::DestinationAlpha;
            case GL_ONE_MINUS_DST_ALPHA: return Blend::InverseDestinationAlpha;
            case GL_DST_COLOR: return Blend::DestinationColor;
            case GL_ONE_MINUS_DST_COLOR: return Blend::InverseDestinationColor;
            case GL_SRC_ALPHA_SATURATE: return Blend::SourceAlphaSaturation;
            default: return Blend::One;
        }
    }
};

}  // namespace qz
