#pragma once

#include "engine/scene/EngineObject.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// Class mark of an asset type: the endings of the source files that it is made from, as in ".png" or ".mat.json".
class ImportedFrom : public Attribute {
public:
    ImportedFrom(std::initializer_list<std::string> fileEndings) : endings(fileEndings) {}
    bool IsInherited() const override { return false; }

    std::vector<std::string> endings;
};

/// A texture, sprite, mesh, material, clip or the like, shared through `shared_ptr`.
/// A source file that ends in ".json" sets the asset's authored fields; any other goes to Import.
class Asset : public EngineObject {
    QZ_TYPE(Asset, EngineObject, "Engine.Asset")

public:
    /// Fills a new asset from the bytes of its file. Runs on a worker, so it touches neither the scene nor the GPU.
    /// Throws when the bytes are not what they should be.
    virtual void Import(ByteView /*source*/) {
        throw NotSupportedException(GetType().Name() + " is not read from bytes");
    }
    /// Bytes of memory that it takes, on the GPU included.
    virtual std::int64_t MemorySize() const { return 0; }

protected:
    Asset() = default;
};

}  // namespace qz::engine
