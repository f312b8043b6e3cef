/*
 * Reads the machine's facts from uname, sysconf, a file and the environment, once, when
 * Device::Get is first called. Later calls return the same object, including whatever was changed
 * in it.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "runtime/Immortal.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

/// A digest, since the machine's own id is confidential.
std::string ReadIdentifier(const utsname& system) {
    // Without this file the host name is digested instead, so the identifier then changes with
    // that name.
    const std::string path = "/etc/machine-id";
    return ToHex(Md5(AsBytes("qzframe:" + (FileExists(path) ? ReadTextFile(path) : system.nodename))));
}

Device ReadDevice() {
    utsname system{};
    uname(&system);
    // The shift applies to the whole product: 2097152 pages of 4096 bytes give 8192 MiB.
    Device device{.model = Format("{0} {1}", system.sysname, system.machine),
                  .operatingSystem = Format("{0} {1}", system.sysname, system.release),
                  .uniqueIdentifier = ReadIdentifier(system),
                  .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
                  .memoryMiB = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
    const char* locale = std::getenv("LANG");
    const std::string language = Split(locale ? locale : "", ".").front();
    // "zh_CN.UTF-8" becomes "zh_CN", while "C.UTF-8" leaves just "C", which is too short and keeps
    // the default "en".
    if (language.size() > 1 && language != "POSIX") device.language = language;
    return device;
}

}  // namespace

Device& Device::Get() {
    static Immortal<Device> device(ReadDevice());
    return *device;
}

}  // namespace qz::engine
