/*
 * Translates views, draw calls and shader passes into OpenGL ES state and commands. Draw checks
 * the index range, then for each pass prepares the program and mesh, aims at the target, applies
 * the pass's state and issues the triangles. Clear aims in the same way, and Present copies a
 * finished picture to the window. State left by one operation persists into the next, so each sets
 * what it needs; only the scissor test and dithering are set once, in Start.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Program.h"
#include "engine/scene/FrameLoop.h"

namespace qz::engine {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// Rounds the edges, not the size, so that neighbouring viewports meet. From x = 0.4 with width
// 10.2 the right edge is 10.6, giving pixels 0 to 11, and a neighbour that begins at 10.6 starts
// at 11; a rounded width of 10 would leave a gap.
void Aim(const View& view) {
    view.target->BindAsTarget(view.usesDepth);
    const Vector2Int min(RoundToInt(view.viewport.x), RoundToInt(view.viewport.y));
    const Vector2Int size = Vector2Int(RoundToInt(view.viewport.Max().x), RoundToInt(view.viewport.Max().y)) - min;
    glViewport(min.x, min.y, size.x, size.y);
    // glClear ignores the viewport, so the scissor box is what confines Clear to it.
    glScissor(min.x, min.y, size.x, size.y);
}

// The enum's value is the index, so the table must keep the order in which Comparison is declared.
// The tables for stencil operations and blend modes depend on their enums likewise.
GLenum ToGl(Comparison comparison) {
    static constexpr GLenum kValues[] = {GL_ALWAYS, GL_NEVER,  GL_EQUAL,   GL_NOTEQUAL,
                                         GL_LESS,   GL_LEQUAL, GL_GREATER, GL_GEQUAL};
    return kValues[static_cast<int>(comparison)];
}

GLenum ToGl(StencilOperation operation) {
    static constexpr GLenum kValues[] = {GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE, GL_ZERO};
    return kValues[static_cast<int>(operation)];
}

void ApplyBlend(BlendMode mode) {
    static constexpr std::pair<GLenum, GLenum> kFactors[] = {{GL_ONE, GL_ZERO},
                                                             {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
                                                             {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
                                                             {GL_SRC_ALPHA, GL_ONE},
                                                             {GL_DST_COLOR, GL_ZERO}};
    Switch(GL_BLEND, mode != BlendMode::Off);
    const auto [source, destination] = kFactors[static_cast<int>(mode)];
    // Alpha accumulates as coverage, so an opaque target stays opaque.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Always with Keep neither rejects nor changes anything, so the test is switched off for it. The
// operation applies just to pixels that pass both the stencil and the depth test.
void ApplyStencil(bool available, Comparison test, int reference, StencilOperation operation) {
    Switch(GL_STENCIL_TEST, available && (test != Comparison::Always || operation != StencilOperation::Keep));
    glStencilFunc(ToGl(test), reference, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(operation));
}

StencilOperation ToOperation(StencilState::Change change) {
    if (change == StencilState::Change::Keep) return StencilOperation::Keep;
    return change == StencilState::Change::Increment ? StencilOperation::Increment : StencilOperation::Decrement;
}

void ApplyState(const ShaderPass& pass, const View& view, const DrawCall& call) {
    ApplyBlend(pass.blend);
    // OpenGL writes no depth while the depth test is off, so a pass that writes depth needs it on
    // even when its comparison is Always.
    Switch(GL_DEPTH_TEST, view.usesDepth && (pass.depthTest != Comparison::Always || pass.writesDepth));
    glDepthFunc(ToGl(pass.depthTest));
    glDepthMask(pass.writesDepth);

    Switch(GL_CULL_FACE, pass.cull != CullMode::Off);
    glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // A negative determinant means that the transform mirrors the mesh, which reverses the winding
    // of its triangles. Clockwise is the front normally; either a mirrored mesh or an inverting
    // view makes it counterclockwise, and both together cancel out.
    const bool mirrored = glm::determinant(glm::mat3(call.localToWorld)) < 0;
    glFrontFace(mirrored == view.invertsCulling ? GL_CW : GL_CCW);

    const glm::bvec4 mask = call.stencil && !call.stencil->writesColor ? glm::bvec4(false) : pass.colorMask;
    glColorMask(mask.r, mask.g, mask.b, mask.a);
    // A stencil state in the call replaces the pass's own: it draws where the stencil equals the
    // reference. With reference 1, Increment turns 1 into 2 there, and Decrement with reference 2
    // turns it back.
    if (call.stencil) {
        ApplyStencil(view.usesDepth, Comparison::Equal, call.stencil->reference, ToOperation(call.stencil->change));
    } else {
        const int reference = pass.stencilProperty.empty() ? pass.stencilReference
                                                           : RoundToInt(call.material->GetFloat(pass.stencilProperty));
        ApplyStencil(view.usesDepth, pass.stencilTest, reference, pass.stencilOperation);
    }
}

}  // namespace

void Gpu::Start() {
    if (started_) return;
    Window::Get().CreateContext();
    // GpuObject::Name calls Start each time it makes an object, so later calls must return early.
    started_ = true;
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // The driver's threads must be idle when the process ends.
    FrameLoop::On(Phase::Shutdown) += Finish;
}

void Gpu::Clear(const View& view, std::optional<Color> color, bool depth) {
    Aim(view);
    // The write masks also limit glClear, and an earlier draw may have left them off.
    glColorMask(true, true, true, true);
    glDepthMask(true);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Gpu::Draw(const View& view, const DrawCall& call) {
    if (!call.mesh || !call.material || !call.material->shader) return;
    // Negative when firstIndex lies past the end; the check below then throws, whether indexCount
    // was given or not.
    const int available = CountOf(call.mesh->Indices()) - call.firstIndex;
    const int count = call.indexCount < 0 ? available : call.indexCount;
    if (call.firstIndex < 0 || count < 0 || count > available) {
        throw ArgumentOutOfRangeException("The draw call reaches past the indices of " + call.mesh->ToString());
    }
    if (count == 0) return;

    const Shader& shader = *call.material->shader;
    // A negative pass means all of them: with three passes, -1 runs 0 to 2, while 1 runs just 1.
    const int last = call.pass < 0 ? shader.PassCount() - 1 : call.pass;
    for (int pass = std::max(call.pass, 0); pass <= last; ++pass) {
        if (!shader.ProgramOf(pass).Use(view.worldToClip, call)) continue;
        call.mesh->Bind();
        // Follows Use and Bind, so that the target and viewport hold for the draw whatever those
        // two have bound.
        Aim(view);
        ApplyState(shader.Source().passes[pass], view, call);
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 gives 24.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(call.firstIndex * sizeof(GLuint)));
        ++statistics.drawCalls;
        statistics.triangles += count / 3;
    }
}

void Gpu::Present(RenderTexture& picture) {
    const Window& window = Window::Get();
    // Waiting keeps a headless run from queueing frames faster than they are drawn.
    if (window.headless) return Finish();
    const Vector2Int size = window.DrawableSize();
    picture.BindForReading();
    // Must follow BindForReading, which may bind framebuffers of its own. Framebuffer 0 is the
    // window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor box also clips a blit, and the last viewport may have been smaller than the
    // window.
    glScissor(0, 0, size.x, size.y);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    window.SwapBuffers();
}

void Gpu::Finish() {
    if (started_) glFinish();
}

}  // namespace qz::engine
