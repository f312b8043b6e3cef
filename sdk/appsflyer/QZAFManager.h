#pragma once

#include "sdk/QZSDKManagerBase.h"
#include "sdk/appsflyer/AppsFlyerRequests.h"

namespace qz {

/// What the preview of an invite link shows.
struct UserInviteLinkVo {
    QZ_STRUCT(UserInviteLinkVo, "QZSDK.UserInviteLinkVo")

    UserInviteLinkVo Fill(std::string t, std::string d, std::string i) {
        return *this = {std::move(t), std::move(d), std::move(i)};
    }

    std::string Title;
    std::string Description;
    std::string ImageUrl;
};

/// Invite links, attribution data and in-app events. A request is none until the SDK layer has started AppsFlyer.
class QZAFManager : public QZSDKManagerBase<QZAFManager> {
    QZ_TYPE(QZAFManager, Object, "QZSDK.QZAFManager")

public:
    /// `custom` adds parameters but replaces none that `vo` gives.
    std::shared_ptr<GenerateUserInviteLinkRequest> GenerateUserInviteLink(const UserInviteLinkVo& vo,
                                                                          const engine::TextMap& custom = {});
    std::shared_ptr<GetAttributionDataRequest> GetAttributionData();
    std::shared_ptr<GetConversionDataRequest> GetConversionData();
    void ReportAFEvent(const std::string& eventname, const engine::TextMap& eventValues);
};

}  // namespace qz
