#pragma once

#include "engine/assets/format/AssetAddress.h"
#include "engine/assets/format/BundleIndex.h"
#include "engine/assets/format/Document.h"
#include "runtime/Reflection.h"
#include "tools/pack/Packer.h"

namespace qz::tools {

/// What one source puts into its bundle.
struct ImportedAsset {
    engine::AssetAddress address;
    /// The first is the asset itself, and the only one that is stored.
    std::vector<engine::BundleIndex::Entry> entries;
    Bytes content;
    std::vector<engine::Document::Reference> references;
    std::int64_t memorySize = 0;
};

/// Tells from their endings what source files are, and checks what can be checked without the game's own types.
class Importer {
public:
    explicit Importer(const SourceFiles& files);

    /// The paths that each give an asset: files and atlas folders, but not side files.
    const std::vector<std::string>& Sources() const { return sources_; }
    /// From any thread.
    ImportedAsset Import(const std::string& path) const;

private:
    struct Kind {
        std::string ending;
        const Type* type;
    };

    Kind KindOf(const std::string& path) const;
    ImportedAsset ImportFile(const std::string& path) const;
    ImportedAsset ImportAtlas(const std::string& folder) const;
    /// The side file of the image at that path without its ending; an empty object when there is none.
    Json SideFile(const std::string& stem) const;

    const SourceFiles& files_;
    std::vector<Kind> kinds_;
    std::vector<std::string> sources_;
};

}  // namespace qz::tools
