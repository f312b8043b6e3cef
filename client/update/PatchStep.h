#pragma once

#include <string>
#include <vector>

#include "runtime/Routine.h"

namespace qz {

/// Both are optional.
struct PatchProgress {
    /// Gets the lines of the list, without the blank ones.
    Delegate<void(const std::vector<std::string>&)> begin;
    /// For each packaged copy that is fetched, and each report of the patch driver.
    Action tick;
    /// On a worker, once every patch fits and just before the first file is replaced.
    Action replacing;
};

/// Rebuilds the files of the asset root that a list of "path|old CRC|new CRC" lines names, each from its patch
/// "path_diff". A file that has not been downloaded before is taken from the application package. Nothing is replaced
/// unless the whole list is sound and every patch fits; either way no patch or half-made file stays behind, and when
/// one cannot be removed the list counts as not applied.
Routine ApplyPatchList(std::string listPath, PatchProgress progress, bool* succeeded);

/// Removes what a patch list that was killed while it was applied left of `file`: its patch and its half-made result,
/// and the temporary files of their writes. For a worker.
void RemovePatchWorkFiles(const std::string& file);

}  // namespace qz
