/*
 * Builds a GL program from one pass of a shader and feeds it for each draw call. The constructor
 * joins shared preludes with the shader's own text, compiles and links them, then records the
 * active uniforms. Use walks that record and finds each value by name, first among those the draw
 * call supplies and then in its material. A failed build leaves no program behind, which Use
 * reports by returning false.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>

#include "engine/platform/Console.h"
#include "runtime/ScopeExit.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

// GLSL ES wants the version directive before everything else, so the text starts right after the
// opening bracket and this part goes first in both stages.
constexpr const char* kPrelude = R"(#version 300 es
precision highp float;
uniform mat4 _ObjectToClip;
uniform mat4 _ObjectToWorld;
uniform sampler2D _MainTex;
)";

// vPosition is handed on in object space; only gl_Position is transformed. The outputs must match
// the inputs in the fragment prelude by name and type, or linking fails.
constexpr const char* kVertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv0;
layout(location = 5) in vec2 aUv1;
layout(location = 6) in vec2 aUv2;
layout(location = 7) in vec2 aUv3;
out vec3 vPosition;
out vec4 vColor;
out vec2 vUv;
void PassVertexOn() {
    gl_Position = _ObjectToClip * vec4(aPosition, 1.0);
    vPosition = aPosition;
    vColor = aColor;
    vUv = aUv0;
}
)";

constexpr const char* kFragmentPrelude = R"(
in vec3 vPosition;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
)";

constexpr const char* kPlainVertexStage = "void main() { PassVertexOn(); }";

/// Throws the object's log unless it has the status.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint good = 0;
    query(object, status, &good);
    if (good) return;
    // A longer log is cut to 2047 characters and the closing zero.
    char log[2048] = "";
    readLog(object, sizeof log, nullptr, log);
    throw InvalidDataException(Trim(log));
}

void AttachStage(GLuint program, GLenum kind, std::initializer_list<const char*> parts) {
    const GLuint stage = glCreateShader(kind);
    // GL keeps an attached shader alive until its program lets go of it, so this releases the
    // stage both after success and when Check throws.
    const ScopeExit release([stage] { glDeleteShader(stage); });
    glShaderSource(stage, CountOf(parts), parts.begin(), nullptr);
    glCompileShader(stage);
    Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, stage);
}

Matrix4x4 MatrixFor(std::string_view name, const Matrix4x4& worldToClip, const DrawCall& call) {
    // The product applies from right to left: object to world first, then world to clip.
    if (name == "_ObjectToClip") return worldToClip * call.localToWorld;
    if (name == "_ObjectToWorld") return call.localToWorld;
    return call.material->GetMatrix(name);
}

Vector4 VectorFor(std::string_view name, const DrawCall& call) {
    if (call.clipRect && name == "_ClipRect") return {call.clipRect->Min(), call.clipRect->Max()};
    // Answered by the call and not by the material; a call without a stencil state counts as
    // changing nothing.
    if (name == "_ChangesStencil") return Vector4(call.stencil && call.stencil->change != StencilState::Change::Keep);
    return call.material->GetVector(name);
}

const Texture& TextureFor(std::string_view name, const DrawCall& call) {
    // The call's own texture wins for _MainTex alone. Other samplers, and calls without one, ask
    // the material, and a missing or destroyed texture becomes white.
    const Texture* texture = call.mainTexture;
    if (!texture || name != "_MainTex") texture = call.material->GetTexture(name).get();
    return texture && !texture->IsDestroyed() ? *texture : *Texture2D::White();
}

void SetNumbers(GLenum type, int location, Vector4 value) {
    // A type without a case sets nothing, so such a uniform keeps the value it had.
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &value.x);
        case GL_BOOL:
        // Materials hold numbers as floats, so whole ones are rounded rather than cut: 2.9999
        // gives 3. GL takes this call for bools too, with nonzero as true.
        case GL_INT: return glUniform1i(location, RoundToInt(value.x));
    }
}

}  // namespace

Program::Program(const ShaderSource& source, int pass) {
    try {
        Link(source, source.passes[pass]);
        ListUniforms();
    } catch (const InvalidDataException& error) {
        // Dropping the program is what makes Use return false from now on.
        program_.Reset();
        Console::Error(
            Format("Pass {0} of the shader \"{1}\" does not compile: {2}", pass, source.name, error.Message()));
    }
}

void Program::Link(const ShaderSource& source, const ShaderPass& pass) {
    const GLuint program = program_.Name();
    const char* vertex = pass.vertex.empty() ? kPlainVertexStage : pass.vertex.c_str();
    AttachStage(program, GL_VERTEX_SHADER, {kPrelude, kVertexPrelude, source.common.c_str(), vertex});
    AttachStage(program, GL_FRAGMENT_SHADER,
                {kPrelude, kFragmentPrelude, source.common.c_str(), pass.fragment.c_str()});
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::ListUniforms() {
    const GLuint program = program_.Name();
    // The glUniform1i below acts on the current program, so this one has to be current first.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int index = 0, units = 0; index < count; ++index) {
        char name[256] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
        uniforms_.push_back({name, type, glGetUniformLocation(program, name), units});
        // A program remembers its uniform values, so the units are assigned once: the first
        // sampler gets 0, the next 1. Use then only binds textures to them.
        if (type == GL_SAMPLER_2D) glUniform1i(uniforms_.back().location, units++);
    }
}

bool Program::Use(const Matrix4x4& worldToClip, const DrawCall& call) {
    if (!program_.Exists()) return false;
    glUseProgram(program_.Name());
    for (const Uniform& uniform : uniforms_) {
        if (uniform.type == GL_SAMPLER_2D) {
            TextureFor(uniform.name, call).Bind(uniform.unit);
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const Matrix4x4 matrix = MatrixFor(uniform.name, worldToClip, call);
            // The 16 floats lie column by column, as GL expects, so no transposing is asked for.
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
        } else {
            SetNumbers(uniform.type, uniform.location, VectorFor(uniform.name, call));
        }
    }
    return true;
}

}  // namespace qz::engine
