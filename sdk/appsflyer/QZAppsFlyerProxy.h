#pragma once

#include "sdk/QZSDKAppSettings.h"
#include "sdk/appsflyer/AppsFlyerRequests.h"
#include "sdk/proxies/QZProxy.h"

namespace qz {

/// Starts AppsFlyer, with its receiver and the request scheduler on the lasting scene object "AppsFlyerObject".
class QZAppsFlyerProxy : public QZSDKManagerBase<QZAppsFlyerProxy>, public QZProxy {
    QZ_TYPE(QZAppsFlyerProxy, Object, "QZSDK.QZAppsFlyerProxy", IQZProxy)

public:
    void Init(QZProxyCallback callback) override;

    // Each gives a request that has been sent, or none before Init.
    std::shared_ptr<GenerateUserInviteLinkRequest> GenerateUserInviteLink(engine::TextMap parameters);
    std::shared_ptr<GetAttributionDataRequest> GetAttributionData() { return Send<GetAttributionDataRequest>(); }
    std::shared_ptr<GetConversionDataRequest> GetConversionData() { return Send<GetConversionDataRequest>(); }

    std::shared_ptr<QZSDKAppSettings> Settings;

private:
    template <class T>
    std::shared_ptr<T> Send() {
        if (!receiver_) return nullptr;
        auto request = New<T>(receiver_);
        request->SendRequest();
        return request;
    }

    Ref<AppsFlyerBehaviour> receiver_;
};

}  // namespace qz
