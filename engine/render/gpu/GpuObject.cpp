/*
 * Creates OpenGL objects on demand and puts off their deletion. Reset may run on any thread, so it
 * just moves the name to a locked list; Name and DeleteDropped do the OpenGL calls on the main
 * thread. DirtyRange merges changed items into one span.
 */
#include "engine/render/gpu/GpuObject.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/render/gpu/Gpu.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

struct Functions {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

const Functions& FunctionsOf(GpuObject::Kind kind) {
    // Indexed by Kind, so the order must match the enum. Programs are created and deleted one at a
    // time, so small adapters give them the same signature as the rest.
    static constexpr Functions kByKind[] = {
        {glGenTextures, glDeleteTextures},
        {glGenSamplers, glDeleteSamplers},
        {glGenBuffers, glDeleteBuffers},
        {glGenVertexArrays, glDeleteVertexArrays},
        {glGenFramebuffers, glDeleteFramebuffers},
        {glGenRenderbuffers, glDeleteRenderbuffers},
        {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
         [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    };
    return kByKind[static_cast<int>(kind)];
}

struct Dropped {
    static Dropped& Get() {
        static Immortal<Dropped> dropped;
        return *dropped;
    }

    std::mutex mutex;
    std::vector<std::pair<GpuObject::Kind, GLuint>> objects;
};

}  // namespace

unsigned GpuObject::Name() {
    if (!name_) {
        Gpu::Start();
        DeleteDropped();
        FunctionsOf(kind_).create(1, &name_);
    }
    return name_;
}

void GpuObject::Reset() {
    if (!name_) return;
    Dropped& dropped = Dropped::Get();
    const std::lock_guard lock(dropped.mutex);
    // Clearing the name prevents a second deletion and lets Name make a fresh object later.
    dropped.objects.emplace_back(kind_, std::exchange(name_, 0));
}

void GpuObject::DeleteDropped() {
    Dropped& dropped = Dropped::Get();
    const std::lock_guard lock(dropped.mutex);
    for (const auto& [kind, name] : dropped.objects) FunctionsOf(kind).destroy(1, &name);
    dropped.objects.clear();
}

void DirtyRange::Add(int first, int count) {
    if (count == 0) return;
    // An empty range starts at the new items instead of stretching from 0: adding 2 items at 5
    // gives 5 to 7. Adding 1 at 1 then gives 1 to 7, with the unchanged items between.
    if (Count() == 0) begin = end = first;
    begin = std::min(begin, first);
    end = std::max(end, first + count);
}

}  // namespace qz::engine
