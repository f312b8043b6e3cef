#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "runtime/Immortal.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

Device ReadDevice() {
    utsname system{};
    uname(&system);
    Device device{.model = Format("{0} {1}", system.sysname, system.machine),
                  .operatingSystem = Format("{0} {1}", system.sysname, system.release),
                  .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
                  .memoryMiB = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
    const char* locale = std::getenv("LANG");
    const std::string language = Split(locale ? locale : "", ".").front();
    if (language.size() > 1 && language != "POSIX") device.language = language;
    return device;
}

}  // namespace

Device& Device::Get() {
    static Immortal<Device> device(ReadDevice());
    return *device;
}

}  // namespace qz::engine
