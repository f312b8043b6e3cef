/*
 * Implements requests that finish with data already cached or with the receiver's next report.
 * OnConstructed either takes the answer or subscribes, and OnCompleted removes whatever was
 * subscribed.
 */
#include "sdk/appsflyer/AppsFlyerRequests.h"

namespace qz {

using engine::ValueMap;

template <class T>
void AppsFlyerRequest::Await(T& answer, Report<T> success, Report<std::string> failure) {
    // The answer is written before the result is set, so whoever reacts to Success finds the field
    // filled. It is captured by reference and must therefore be a field of this request.
    const auto succeed = [this, &answer](const T& value) {
        answer = value;
        SetResult(Result::Success);
    };
    const auto fail = [this](const std::string& text) { SetResult(Result::Failed, text); };
    const Delegate<void(const T&)> onSuccess(this, succeed);
    const Delegate<void(const std::string&)> onFailure(this, fail);

    (*receiver_).*success += onSuccess;
    (*receiver_).*failure += onFailure;
    // Keeps copies of the very delegates that were added, since the removal has to name the same
    // ones.
    stopListening_ = [=, this] {
        (*receiver_).*success -= onSuccess;
        (*receiver_).*failure -= onFailure;
    };
}

void AppsFlyerRequest::TakeOrAwait(ValueMap& answer, const std::optional<ValueMap>& cached, Report<ValueMap> success,
                                   Report<std::string> failure) {
    // An empty map waits just as none does; a map with one pair is copied and the request succeeds
    // at once, without subscribing.
    if (!cached || cached->IsEmpty()) return Await(answer, success, failure);
    answer = *cached;
    SetResult(Result::Success);
}

void AppsFlyerRequest::OnCompleted() {
    // A request answered from the cache never set stopListening_, so there is nothing to remove.
    if (receiver_ && stopListening_) stopListening_();
}

void GenerateUserInviteLinkRequest::OnConstructed() {
    Await(LinkContent, &IAppsFlyerBehaviour::OnInviteLinkGeneratedSuccess,
          &IAppsFlyerBehaviour::OnInviteLinkGeneratedFailure);
}

void GetAttributionDataRequest::OnConstructed() {
    // Reads the cache through receiver_ straight away, so the receiver must not be none.
    TakeOrAwait(AttributionDataDictionary, receiver_->AttributionDataDictionary,
                &IAppsFlyerBehaviour::OnAppOpenAttributionSuccess, &IAppsFlyerBehaviour::OnAppOpenAttributionFailure);
}

void GetConversionDataRequest::OnConstructed() {
    TakeOrAwait(ConversionDataDictionary, receiver_->ConversionDataDictionary,
                &IAppsFlyerBehaviour::OnConversionDataSuccess, &IAppsFlyerBehaviour::OnConversionDataFailure);
}

}  // namespace qz
