#pragma once

#include "engine/services/AIHelpService.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

/// The AIHelp customer-service screens. What the service reports on threads of its own reaches the callbacks on the
/// main thread, in the SDK manager's next Update. Main thread only.
class QZCustomerServiceManager : public QZSDKManagerBase<QZCustomerServiceManager> {
    QZ_TYPE(QZCustomerServiceManager, Object, "QZSDK.QZCustomerServiceManager")

public:
    void EnableLogging(bool value);
    void UpdateLanguage(const std::string& value);
    /// The push platform is Firebase.
    void UpdateUserData(const std::string& userId, const std::string& userName, const std::string& userTag,
                        const std::string& customJsonData, const std::string& firebasePushToken, bool syncCrmInfo);
    /// `humanSupportPage` opens at human support; otherwise the bot page shows the human-support button always when
    /// `humanSupportInBotPage`.
    void ShowConversation(bool humanSupportPage, bool humanSupportInBotPage);
    void ShowFAQ();
    void ShowFAQ(const std::string& sectionId);
    void ShowSingleFAQ(const std::string& faqId);
    bool IsShowing();
    /// Starts the polling even without a callback.
    void RequestUnreadMessageCount(Delegate<void(int)> callback);
    void SetPushToken(const std::string& firebasePushToken);
    /// `callback` gets each check's log text.
    void SetNetworkCheck(const std::string& hostAddress, Delegate<void(const std::string&)> callback);
    void SetUploadLogPath(const std::string& path);
    void ShowUrl(const std::string& url);
    /// Asks the service, and keeps the answer to itself.
    void GetVersion();
    void AdditionalSupportFor(engine::AIHelpService::Region region);
};

}  // namespace qz
