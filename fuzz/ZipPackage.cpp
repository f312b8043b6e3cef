// A resource package from the CDN: a zip archive that is read entry by entry, unpacked into the asset root, and whose
// lists then take effect: "remove.txt" deletes files, and "diff.txt" names the files to rebuild from their patches.
// Whatever the archive holds, nothing outside the asset root may change.

#include <cstdio>
#include <set>

#include "client/update/PatchStep.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/io/FileUtils.h"
#include "fuzz/FuzzSupport.h"
#include "runtime/io/Zip.h"

using namespace qz;

namespace {

/// The files of the data folder that lie outside the asset root and the log.
std::set<std::string> FilesOutsideRoot() {
    const std::string& root = GameEnvironment::AssetRootPath();
    std::set<std::string> files;
    for (std::string& file : ListFiles(fuzz::Engine().folder.Path(), Listing::Recursive)) {
        if (!file.starts_with(root) && file.find("/log/") == std::string::npos) files.insert(std::move(file));
    }
    return files;
}

void ReadEntries(ByteView input) {
    const ZipReader archive(Bytes(input.begin(), input.end()));
    for (const ZipEntry& entry : archive.Entries()) {
        fuzz::Refusing<InvalidDataException>([&] { archive.Read(entry, [](ByteView) {}); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input = fuzz::Input(data, size);
    fuzz::Stage();
    static const std::set<std::string> outside = [] {
        WriteAtomically(fuzz::Engine().folder.Path() + "/beside-the-root", std::string_view("kept"));
        return FilesOutsideRoot();
    }();
    fuzz::ForgetLogs();

    fuzz::Refusing<InvalidDataException>([&] { ReadEntries(input); });

    const std::string& root = GameEnvironment::AssetRootPath();
    RemoveFolder(root);
    if (FileUtils::ExtractZipFile(Bytes(input.begin(), input.end()), root)) {
        FileUtils::removeFileList(root + "remove.txt", root);
        if (FileExists(root + "diff.txt")) {
            bool succeeded = false;
            fuzz::RunToEnd(ApplyPatchList(root + "diff.txt", {}, &succeeded));
        }
    }
    if (FilesOutsideRoot() != outside) {
        std::fprintf(stderr, "A package changed files outside the asset root\n");
        std::abort();
    }
    RemoveFolder(root);
    return 0;
}
