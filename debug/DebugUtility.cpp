/*
 * Passes the client's settings on: a typed console command writes new addresses into the config
 * model, and the upload settings go straight to DebugLogView's static fields.
 */
#include "debug/DebugUtility.h"

#include "client/config/ConfigModel.h"
#include "debug/log/DebugLogView.h"
#include "engine/platform/Console.h"
#include "engine/ui/console/LogConsole.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {

void DebugUtility::ReigsterCommand() {
    engine::LogConsole::RegisterCommand("ChangeServer", "更换服务器地址", "login", "game",
                                        [](const std::string& login, const std::string& game) {
                                            // The model is looked up when the command runs, not
                                            // when it is registered, so registering does not touch
                                            // the config at all.
                                            const auto config = InstanceManager::GetModel<ConfigModel>();
                                            config->loginUrl = login;
                                            config->socketUrl = game;
                                            engine::Console::Warning("服务器地址已修改为：" + login + "--" + game);
                                        });
}

void DebugUtility::SetLogUploadInfo(std::string playerName, std::string ftpAddress, std::string userName,
                                    std::string password) {
    DebugLogView::SetFtpUploadParam(std::move(playerName), std::move(ftpAddress), std::move(userName),
                                    std::move(password));
}

}  // namespace qz
