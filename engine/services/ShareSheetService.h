#pragma once

#include "engine/services/OutsideService.h"
#include "runtime/io/Bytes.h"

namespace qz::engine {

/// The system's share sheet.
class ShareSheetService : public OutsideService<ShareSheetService> {
public:
    static constexpr std::string_view kName = "The share sheet";

    struct Content {
        /// The path of the file to share, or only its name when `fileBytes` holds it.
        std::string file;
        Bytes fileBytes;
        std::string text;
        std::string url;
        std::string title;
    };

    virtual void Open(const Content& /*content*/) { ReportUnavailable(); }
};

}  // namespace qz::engine
