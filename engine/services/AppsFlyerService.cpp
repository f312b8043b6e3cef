/*
 * Turns JSON text into a map, converting each member of the top-level object to a Value under its
 * own name.
 */
#include "engine/services/AppsFlyerService.h"

#include "runtime/json/JsonMapper.h"

namespace qz::engine {

ValueMap AppsFlyerService::ToMap(const std::string& json) {
    const Json document = Json::Parse(json);
    ValueMap map;
    for (const auto& [name, member] : document.Members()) map.Set(name, FromJson<Value>(member));
    return map;
}

}  // namespace qz::engine
