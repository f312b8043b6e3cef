#pragma once

#include "engine/platform/Console.h"
#include "runtime/Immortal.h"
#include "runtime/OrderedMap.h"

namespace qz::engine {

using TextMap = OrderedMap<std::string, std::string>;
using ValueMap = OrderedMap<std::string, Value>;

/// Base of the interface to one outside service's client library. The interface's own methods are the service as it is
/// without a library: unavailable. A library derives from the interface and is plugged in before start-up.
/// Callbacks may come on any thread unless the interface says otherwise.
template <class Self>
class OutsideService {
public:
    virtual ~OutsideService() = default;

    static std::shared_ptr<Self> Get() { return Current(); }
    static void Plug(std::shared_ptr<Self> library) {
        if (!library) throw ArgumentNullException("library");
        Current() = std::move(library);
    }

protected:
    static std::string UnavailableText() { return std::string(Self::kName) + " is not available on this machine"; }
    static void ReportUnavailable() { Console::Warning(UnavailableText()); }

private:
    static std::shared_ptr<Self>& Current() {
        static Immortal<std::shared_ptr<Self>> current(std::make_shared<Self>());
        return *current;
    }
};

}  // namespace qz::engine
