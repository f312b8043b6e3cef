// Answers the Java side's questions about a storage volume from this machine. The one argument is a folder on it.

#include <sys/statvfs.h>

#include <limits>

#include "engine/platform/JavaBridge.h"
#include "runtime/Numeric.h"

namespace qz::engine {
namespace {

void Answer(std::string_view method, auto field) {
    JavaBridge::Register("android.os.StatFs", method, [field](const ValueList& arguments) -> Value {
        const auto folder = At(arguments, 0).As<std::string>();
        struct statvfs volume{};
        if (statvfs(folder.c_str(), &volume) != 0) throw JavaException("Invalid path: " + folder);
        return static_cast<int>(std::min<std::uint64_t>(volume.*field, std::numeric_limits<int>::max()));
    });
}

[[maybe_unused]] const bool isRegistered = [] {
    Answer("getAvailableBlocks", &statvfs::f_bavail);
    Answer("getBlockSize", &statvfs::f_frsize);
    return true;
}();

}  // namespace
}  // namespace qz::engine
