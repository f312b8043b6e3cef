#pragma once

namespace qz::engine {

/// Owns one OpenGL object, made on first use. Any thread may drop it: it is deleted before the next drawing.
class GpuObject {
public:
    enum class Kind { Texture, Sampler, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : kind_(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Reset(); }

    bool Exists() const { return name_ != 0; }
    /// Makes the object, and the context before it, when there is none. Main thread only.
    unsigned Name();
    void Reset();

    /// Deletes what has been dropped. Main thread only.
    static void DeleteDropped();

private:
    Kind kind_;
    unsigned name_ = 0;
};

/// The items of an array that have changed since it was last uploaded.
struct DirtyRange {
    int begin = 0;
    int end = 0;

    int Count() const { return end - begin; }
    void Add(int first, int count);
};

}  // namespace qz::engine
