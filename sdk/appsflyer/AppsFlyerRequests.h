#pragma once

#include "sdk/appsflyer/AppsFlyerBehaviour.h"
#include "sdk/appsflyer/Request.h"

namespace qz {

/// A request that ends with the receiver's next report of one kind, as do all others that wait for that kind.
class AppsFlyerRequest : public sdk::Request {
    QZ_TYPE(AppsFlyerRequest, sdk::Request, "QZSDK.AppsFlyerRequest")

protected:
    template <class T>
    using Report = Event<const T&> IAppsFlyerBehaviour::*;

    explicit AppsFlyerRequest(Ref<IAppsFlyerBehaviour> receiver) : receiver_(std::move(receiver)) {}

    /// `answer` is the request's own field that takes what `success` reports.
    template <class T>
    void Await(T& answer, Report<T> success, Report<std::string> failure);
    /// The same, unless `cached` has data already.
    void TakeOrAwait(engine::ValueMap& answer, const std::optional<engine::ValueMap>& cached,
                     Report<engine::ValueMap> success, Report<std::string> failure);
    void OnCompleted() override;

    Ref<IAppsFlyerBehaviour> receiver_;

private:
    Action stopListening_;
};

class GenerateUserInviteLinkRequest : public AppsFlyerRequest {
    QZ_TYPE(GenerateUserInviteLinkRequest, AppsFlyerRequest, "QZSDK.GenerateUserInviteLinkRequest")

public:
    explicit GenerateUserInviteLinkRequest(Ref<IAppsFlyerBehaviour> receiver) : AppsFlyerRequest(std::move(receiver)) {}

    std::string LinkContent;

private:
    void OnConstructed() override;
};

class GetAttributionDataRequest : public AppsFlyerRequest {
    QZ_TYPE(GetAttributionDataRequest, AppsFlyerRequest, "QZSDK.GetAttributionDataRequest")

public:
    explicit GetAttributionDataRequest(Ref<IAppsFlyerBehaviour> receiver) : AppsFlyerRequest(std::move(receiver)) {}

    engine::ValueMap AttributionDataDictionary;

private:
    void OnConstructed() override;
};

class GetConversionDataRequest : public AppsFlyerRequest {
    QZ_TYPE(GetConversionDataRequest, AppsFlyerRequest, "QZSDK.GetConversionDataRequest")

public:
    explicit GetConversionDataRequest(Ref<IAppsFlyerBehaviour> receiver) : AppsFlyerRequest(std::move(receiver)) {}

    engine::ValueMap ConversionDataDictionary;

private:
    void OnConstructed() override;
};

}  // namespace qz
