#include "client/config/ConfigModel.h"
#include "client/net/NetworkComponent.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/NetworkModel.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

class NetworkComponentTest : public test::EngineTest {};

TEST_F(NetworkComponentTest, HandsOnTheMobileAddressesAndSwitchesAndThenGoes) {
    const auto object = engine::GameObject::Create("Network");
    object->SetActive(false);
    const Ref<NetworkComponent> component = object->AddComponent<NetworkComponent>();
    component->loginHttpUrl = "desktop login";
    component->gateServer = "desktop gate";
    component->mobileLoginHttpUrl = "https://login.example/";
    component->mobileGateServer = "wss://gate.example/";
    component->mobileResourceServer = "https://hot.example/";
    component->mobileResourceCdnServer = "https://cdn.example/";
    component->mobileFileServiceUrl = "https://files.example/";
    component->loginUuid = "uuid";
    component->isAutoReconnect = true;
    component->isEncrypt = true;
    component->encryptKey = "key";
    object->SetActive(true);

    const auto config = InstanceManager::GetModel<ConfigModel>();
    EXPECT_EQ(config->loginUrl, "https://login.example/");
    EXPECT_EQ(config->socketUrl, "wss://gate.example/");
    EXPECT_EQ(config->hotupdateUrl, "https://hot.example/");
    EXPECT_EQ(config->cdnHostUrl, "https://cdn.example/");
    EXPECT_EQ(config->fileServiceUrl, "https://files.example/");
    const auto network = InstanceManager::GetModel<NetworkModel>();
    EXPECT_TRUE(network->isAutoReconnect);
    EXPECT_TRUE(network->isEncrypt);
    EXPECT_EQ(network->encryptKey, "key");
    EXPECT_EQ(network->loginUuid, "") << "not copied";

    Step(2);
    EXPECT_FALSE(object);
    // The configuration model has no server environments here.
    TakeLogs("需要设置服务器环境");
}

}  // namespace
}  // namespace qz
