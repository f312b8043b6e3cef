/*
 * Keeps a one-file flag under the asset root: the presence of the file is the whole state, so it
 * outlasts a run and nothing is cached.
 */
#include "client/app/RepairMarker.h"

#include "frame/core/env/GameEnvironment.h"
#include "runtime/io/File.h"

namespace qz {

std::string RepairMarker::Path() {
    return GameEnvironment::AssetRootPath() + kFileName;
}

bool RepairMarker::Exists() {
    return FileExists(Path());
}

void RepairMarker::Write() {
    if (!Exists()) WriteAtomically(Path(), std::string_view("RepairLostBundle"));
}

bool RepairMarker::Delete() {
    if (!Exists()) return false;
    RemoveFile(Path());
    return true;
}

}  // namespace qz
