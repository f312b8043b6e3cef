/*
 * Gathers invite-link parameters and hands requests to the AppsFlyer proxy, while in-app events go
 * directly to the client.
 */
#include "sdk/appsflyer/QZAFManager.h"

#include "sdk/appsflyer/QZAppsFlyerProxy.h"

namespace qz {

std::shared_ptr<GenerateUserInviteLinkRequest> QZAFManager::GenerateUserInviteLink(const UserInviteLinkVo& vo,
                                                                                   const engine::TextMap& custom) {
    engine::TextMap parameters;
    if (!vo.Title.empty()) parameters.Add("af_og_title", vo.Title);
    if (!vo.Description.empty()) parameters.Add("af_og_description", vo.Description);
    if (!vo.ImageUrl.empty()) parameters.Add("af_og_image", vo.ImageUrl);
    // TryAdd keeps what is there: with Title "Join", a custom "af_og_title" of "Hi" is dropped.
    // With a blank Title the key is still free and "Hi" is used.
    for (const auto& [key, value] : custom) parameters.TryAdd(key, value);
    return QZAppsFlyerProxy::Instance()->GenerateUserInviteLink(std::move(parameters));
}

std::shared_ptr<GetAttributionDataRequest> QZAFManager::GetAttributionData() {
    return QZAppsFlyerProxy::Instance()->GetAttributionData();
}

std::shared_ptr<GetConversionDataRequest> QZAFManager::GetConversionData() {
    return QZAppsFlyerProxy::Instance()->GetConversionData();
}

// Does not pass through the proxy, so no request is made and the caller gets no result.
void QZAFManager::ReportAFEvent(const std::string& eventname, const engine::TextMap& eventValues) {
    engine::AppsFlyerService::Get()->SendEvent(eventname, eventValues);
}

}  // namespace qz
