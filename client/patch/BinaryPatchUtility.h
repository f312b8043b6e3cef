#pragma once

#include <atomic>
#include <optional>

#include "runtime/io/File.h"

namespace qz {

/// Applies and makes binary patches, and moves the comment of a zip archive. For any thread.
class BinaryPatchUtility {
public:
    /// Writes the new file, in constant memory. A patch that is malformed throws InvalidOperationException, and one
    /// that is cut short EndOfStreamException. With `copyZipComment` the old file is an archive that is patched as if
    /// it had no comment, and the result gets that comment. `openPatchStream` is called four times: for the header
    /// and for each of the three blocks.
    static void Apply(const File& input, const Delegate<File()>& openPatchStream, File& output, bool copyZipComment);
    /// Writes a patch that turns `oldData` into `newData`. Needs about five times the old size in memory.
    static void Create(ByteView oldData, ByteView newData, File& output);

    /// The bytes written so far, which means something only while a single patch is being applied.
    static int GetCompositeSize() { return compositeSize; }

    /// These two log a failure, and then give none or leave the file as it was.
    static std::optional<Bytes> GetComment(const File& stream);
    static void SetComment(File& stream, const std::optional<Bytes>& comment);
    /// Gives a package that was patched without its comment that of the installed one, and then its final name.
    static void ResetComment(const std::string& LOCAL_PACKAGE_PATH, const std::string& _fullPackagePathUncomment,
                             const std::string& _fullPackagePath);

private:
    static inline std::atomic<int> compositeSize = 0;
};

}  // namespace qz
