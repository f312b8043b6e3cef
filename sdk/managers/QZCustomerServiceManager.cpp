/*
 * Forwards customer-service calls to the AIHelp service and keeps no state between them. Most
 * arguments pass unchanged; the code adds the push platform, the choice of conversation page and
 * the move of callbacks to the main thread.
 */
#include "sdk/managers/QZCustomerServiceManager.h"

#include "sdk/QZSDKManager.h"

namespace qz {

using engine::AIHelpService;

void QZCustomerServiceManager::EnableLogging(bool value) {
    AIHelpService::Get()->EnableLogging(value);
}

void QZCustomerServiceManager::UpdateLanguage(const std::string& value) {
    AIHelpService::Get()->SetLanguage(value);
}

// Sends the whole profile in one call, push token included, so a caller that updates only the name
// still has to supply the other values.
void QZCustomerServiceManager::UpdateUserData(const std::string& userId, const std::string& userName,
                                              const std::string& userTag, const std::string& customJsonData,
                                              const std::string& firebasePushToken, bool syncCrmInfo) {
    AIHelpService::Get()->UpdateUser({.id = userId,
                                      .name = userName,
                                      .tags = userTag,
                                      .customData = customJsonData,
                                      .pushPlatform = AIHelpService::PushPlatform::Firebase,
                                      .pushToken = firebasePushToken,
                                      .syncCrmInfo = syncCrmInfo});
}

void QZCustomerServiceManager::ShowConversation(bool humanSupportPage, bool humanSupportInBotPage) {
    using Conversation = AIHelpService::Conversation;
    // The first flag wins: (true, true) opens HumanSupport, (false, true) the bot page with the
    // button, and (false, false) the plain bot page.
    const Conversation page = humanSupportPage        ? Conversation::HumanSupport
                              : humanSupportInBotPage ? Conversation::BotWithHumanSupportButton
                                                      : Conversation::Bot;
    AIHelpService::Get()->ShowConversation(page);
}

void QZCustomerServiceManager::ShowFAQ() {
    AIHelpService::Get()->ShowAllFaqSections();
}

// An empty `sectionId` still asks for a single section; only the overload without arguments shows
// them all.
void QZCustomerServiceManager::ShowFAQ(const std::string& sectionId) {
    AIHelpService::Get()->ShowFaqSection(sectionId);
}

void QZCustomerServiceManager::ShowSingleFAQ(const std::string& faqId) {
    AIHelpService::Get()->ShowSingleFaq(faqId);
}

// Asks the service each time, so the answer is not a copy that could go stale.
bool QZCustomerServiceManager::IsShowing() {
    return AIHelpService::Get()->IsShowing();
}

void QZCustomerServiceManager::RequestUnreadMessageCount(Delegate<void(int)> callback) {
    // The callback is wrapped before the service sees it. Passed on bare, it would run on the
    // service's own thread, where game code must not be touched.
    AIHelpService::Get()->StartUnreadCountPolling(ViaMainThread(std::move(callback)));
}

// Labels the token as Firebase's, as UpdateUserData does, so a token from another push service
// does not belong here.
void QZCustomerServiceManager::SetPushToken(const std::string& firebasePushToken) {
    AIHelpService::Get()->SetPushToken(firebasePushToken, AIHelpService::PushPlatform::Firebase);
}

void QZCustomerServiceManager::SetNetworkCheck(const std::string& hostAddress,
                                               Delegate<void(const std::string&)> callback) {
    // Wrapped for the same reason as the unread count: the log text is reported off the main
    // thread.
    AIHelpService::Get()->SetNetworkCheck(hostAddress, ViaMainThread(std::move(callback)));
}

// The path goes on as given; nothing here checks that it exists.
void QZCustomerServiceManager::SetUploadLogPath(const std::string& path) {
    AIHelpService::Get()->SetUploadLogPath(path);
}

void QZCustomerServiceManager::ShowUrl(const std::string& url) {
    AIHelpService::Get()->ShowUrl(url);
}

void QZCustomerServiceManager::GetVersion() {
    // The attribute keeps the compiler from warning about a variable that is never read.
    [[maybe_unused]] const std::string version = AIHelpService::Get()->GetVersion();
}

void QZCustomerServiceManager::AdditionalSupportFor(AIHelpService::Region region) {
    AIHelpService::Get()->AddSupportFor(region);
}

}  // namespace qz
