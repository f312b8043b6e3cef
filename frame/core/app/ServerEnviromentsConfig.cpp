/*
 * Registers the fields of the environment settings with the type system, one name for each address
 * and one for each environment.
 */
#include "frame/core/app/ServerEnviromentsConfig.h"

namespace qz {

void ServerEnviromentData::Describe(TypeBuilder<ServerEnviromentData>& type) {
    type.Field("loginURL", &ServerEnviromentData::loginURL);
    type.Field("gateURL", &ServerEnviromentData::gateURL);
    type.Field("cdnHostURL", &ServerEnviromentData::cdnHostURL);
    type.Field("hotupdateURL", &ServerEnviromentData::hotupdateURL);
    type.Field("fileServiceURL", &ServerEnviromentData::fileServiceURL);
}

// The text is the registered name and is independent of the member's own name, so renaming the
// member alone leaves the registered name as it was.
void ServerEnviromentsConfig::Describe(TypeBuilder<ServerEnviromentsConfig>& type) {
    type.Field("Evn_DEV_SERVER", &ServerEnviromentsConfig::Evn_DEV_SERVER);
    type.Field("Evn_TEST_SERVER", &ServerEnviromentsConfig::Evn_TEST_SERVER);
    type.Field("Evn_GRAY_SERVER", &ServerEnviromentsConfig::Evn_GRAY_SERVER);
    type.Field("Evn_PREVIEW_SERVER", &ServerEnviromentsConfig::Evn_PREVIEW_SERVER);
    type.Field("Evn_RELEASE_SERVER", &ServerEnviromentsConfig::Evn_RELEASE_SERVER);
}

}  // namespace qz
