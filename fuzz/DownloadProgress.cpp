// The ".ccfg" beside a file that is being downloaded: the table of its byte ranges and how much of each has arrived.
// A table that is read is then handed out to workers until every range is taken.

#include <cstring>

#include "frame/net/download/FlagmentManager.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Engine().folder / "download.ccfg";
    WriteAtomically(path, fuzz::Input(data, size));
    // The identity is the second word; taking the file's own lets the rest be read.
    std::int32_t guid = 0;
    if (size >= 8) std::memcpy(&guid, data + 4, sizeof guid);

    const auto table = New<FlagmentManager>();
    if (!table->DeserializeFromFile(path, guid)) return 0;
    const int total = table->getTotalSize();
    if (table->getDownloadedCount() > total) std::abort();
    int taken = 0;
    while (const auto fragment = table->fetchNextFlagment()) {
        if (fragment->NextOffset() < 0 || fragment->MissingCount() <= 0) std::abort();
        fragment->addDownloadCount(fragment->MissingCount());
        table->releaseFlagment(*fragment);
        ++taken;
    }
    if (!table->IsComplete() || taken > table->getFlagmentCount()) std::abort();
    if (!table->SerializeToFile(path, guid)) std::abort();
    return 0;
}
