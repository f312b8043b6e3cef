#pragma once

#include "engine/render/shading/PropertySet.h"

namespace qz::engine {

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
QZ_ENUM(BlendMode, "Engine.BlendMode", Off, Alpha, Premultiplied, Additive, Multiply)
enum class Comparison { Always, Never, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
QZ_ENUM(Comparison, "Engine.Comparison", Always, Never, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual)
enum class CullMode { Off, Back, Front };
QZ_ENUM(CullMode, "Engine.CullMode", Off, Back, Front)
enum class StencilOperation { Keep, Increment, Decrement, Replace, Zero };
QZ_ENUM(StencilOperation, "Engine.StencilOperation", Keep, Increment, Decrement, Replace, Zero)

struct ShaderPass {
    BlendMode blend = BlendMode::Off;
    Comparison depthTest = Comparison::Always;
    bool writesDepth = false;
    CullMode cull = CullMode::Off;
    glm::bvec4 colorMask{true};

    Comparison stencilTest = Comparison::Always;
    StencilOperation stencilOperation = StencilOperation::Keep;
    int stencilReference = 0;
    /// When not empty, the material property that holds the reference.
    std::string stencilProperty;

    /// GLSL; an empty vertex stage passes the vertex on.
    std::string vertex;
    std::string fragment;
};

/// What a .shader file says. The format is described in docs/shaders.md.
struct ShaderSource {
    /// The last queue that counts as opaque.
    static constexpr int kLastOpaqueQueue = 2500;

    /// Throws FormatException.
    static ShaderSource Parse(std::string_view text);

    std::string name;
    int queue = 2000;
    std::map<std::string, std::string, std::less<>> tags;
    PropertySet defaults;
    /// GLSL that comes before every stage.
    std::string common;
    std::vector<ShaderPass> passes;
};

}  // namespace qz::engine
