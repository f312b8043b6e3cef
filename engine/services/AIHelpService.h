#pragma once

#include "engine/services/OutsideService.h"

namespace qz::engine {

/// Customer service: conversations and FAQ in screens of its own.
class AIHelpService : public OutsideService<AIHelpService> {
public:
    static constexpr std::string_view kName = "AIHelp";

    enum class PushPlatform { Apple, Firebase };
    enum class Conversation { Bot, BotWithHumanSupportButton, HumanSupport };
    /// A publishing country or region, by the service's own number.
    enum class Region : int {};

    struct User {
        std::string id;
        std::string name;
        std::string tags;
        std::string customData;
        PushPlatform pushPlatform = PushPlatform::Firebase;
        std::string pushToken;
        bool syncCrmInfo = false;

        bool operator==(const User&) const = default;
    };

    /// The handler is called only when the service has come up.
    virtual void SetInitializedHandler(const Action& /*handler*/) {}
    virtual void Start(const std::string& /*appKey*/, const std::string& /*domain*/, const std::string& /*appId*/) {
        ReportUnavailable();
    }
    virtual std::string GetVersion() { return {}; }

    virtual void EnableLogging(bool /*on*/) {}
    virtual void SetLanguage(const std::string& /*language*/) {}
    virtual void UpdateUser(const User& /*user*/) {}
    virtual void SetPushToken(const std::string& /*token*/, PushPlatform /*platform*/) {}
    virtual void SetUploadLogPath(const std::string& /*path*/) {}
    virtual void AddSupportFor(Region /*region*/) {}
    virtual void StartUnreadCountPolling(const Delegate<void(int)>& /*onCount*/) {}
    virtual void SetNetworkCheck(const std::string& /*host*/, const Delegate<void(const std::string&)>& /*onLog*/) {}

    virtual bool IsShowing() { return false; }
    virtual void ShowConversation(Conversation /*page*/) { ReportUnavailable(); }
    virtual void ShowAllFaqSections() { ReportUnavailable(); }
    virtual void ShowFaqSection(const std::string& /*sectionId*/) { ReportUnavailable(); }
    virtual void ShowSingleFaq(const std::string& /*faqId*/) { ReportUnavailable(); }
    virtual void ShowUrl(const std::string& /*url*/) { ReportUnavailable(); }
};

}  // namespace qz::engine
