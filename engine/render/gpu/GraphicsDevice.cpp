/*
 * Reads the GPU's name and limits from the driver once and keeps them for later callers; facts
 * stored through Set beforehand keep the driver from being asked.
 */
#include "engine/render/gpu/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include "engine/platform/Device.h"
#include "engine/render/gpu/Gpu.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

std::optional<GraphicsDevice>& Known() {
    static Immortal<std::optional<GraphicsDevice>> facts;
    return *facts;
}

GraphicsDevice AskDriver() {
    // The GL queries below need a current context; without one glGetString may return null, from
    // which no std::string can be built.
    Gpu::Start();
    GraphicsDevice facts{.name = reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                         .memoryMiB = Device::Get().memoryMiB};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.renderTargetCount);
    return facts;
}

}  // namespace

const GraphicsDevice& GraphicsDevice::Get() {
    if (!Known()) Set(AskDriver());
    return *Known();
}

void GraphicsDevice::Set(GraphicsDevice facts) {
    Known() = std::move(facts);
}

}  // namespace qz::engine
