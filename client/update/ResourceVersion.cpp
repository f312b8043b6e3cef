#include "client/update/ResourceVersion.h"

#include "client/config/ConfigModel.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/text/Parse.h"

namespace qz {
namespace {

Json FindRecord() {
    const engine::Application& application = engine::Application::Get();
    const auto config = InstanceManager::GetModel<ConfigModel>();
    if (application.isEditor || application.platform == engine::Platform::Android)
        return config->getConfig(ConfigModel::CG_AndroidVersion());
    return application.platform == engine::Platform::IOS ? config->getConfig(ConfigModel::CG_iOSVersion()) : Json();
}

}  // namespace

std::uint32_t PatchVersion::crc() const {
    return Parse<std::uint32_t>(node_.At("crc").ToString());
}

std::optional<PatchVersion> PatchVersions::GetPatchVersion(const std::string& key) const {
    const Json entry = node_.IsNull() ? Json() : node_.Members().GetOr(key);
    return entry.IsNull() ? std::nullopt : std::optional(PatchVersion(entry));
}

Json ResourceVersion::Record() const {
    const Json record = FindRecord();
    return record.IsNull() ? Json::Object() : record;
}

int ResourceVersion::Integer(const std::string& key) const {
    const Json value = Record()[key];
    return value.IsNull() ? 0 : value.AsInt();
}

std::string ResourceVersion::Text(const std::string& key) const {
    const Json value = Record()[key];
    return value.IsNull() ? "" : value.AsText();
}

}  // namespace qz
