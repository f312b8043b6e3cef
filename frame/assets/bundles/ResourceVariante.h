#pragma once

#include <string>

namespace qz {

/// A process-wide suffix that selects variants of bundles and their assets, where such variants exist.
class ResourceVariante {
public:
    /// Empty for none.
    static void SetVarianteName(std::string variant) { _variantName = std::move(variant); }
    /// Appends the suffix to both names when the catalogue knows that bundle, and tells whether it did.
    static bool CheckAssetVariante(std::string& assetbundle, std::string& assetName);

private:
    static inline std::string _variantName;
};

}  // namespace qz
