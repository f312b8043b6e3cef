#pragma once

#include "engine/render/Drawable.h"

namespace qz::engine {

/// One pass of a shader, compiled.
class Program {
public:
    /// Logs the compiler's complaints when the pass has mistakes.
    Program(const ShaderSource& source, int pass);

    /// Makes it current and gives its uniforms their values for the call. False when it did not compile.
    bool Use(const Matrix4x4& worldToClip, const DrawCall& call);

private:
    struct Uniform {
        std::string name;
        unsigned type = 0;
        int location = 0;
        /// The texture unit of a sampler.
        int unit = 0;
    };

    void Link(const ShaderSource& source, const ShaderPass& pass);
    void ListUniforms();

    GpuObject program_{GpuObject::Kind::Program};
    std::vector<Uniform> uniforms_;
};

}  // namespace qz::engine
