/*
 * Turns each analytics call into one event name with two sets of parameters, typed for Firebase
 * and textual for AppsFlyer. The overloads with a single parameter go through SendOne, the map
 * overload converts pair by pair, and all end in Send, which decides for each service separately
 * whether to deliver.
 */
#include "sdk/managers/QZAnalyticsManager.h"

#include "engine/services/AppsFlyerService.h"
#include "engine/services/FirebaseService.h"
#include "sdk/proxies/QZFirebaseProxy.h"

namespace qz {

using engine::AppsFlyerService;
using engine::FirebaseService;
using engine::TextMap;
using Parameter = FirebaseService::Parameter;

namespace {

// The two checks are independent, so one service being unavailable does not hold back the other.
// AppsFlyer's state is asked of the client itself, Firebase's of its proxy.
void Send(const std::string& name, const std::vector<Parameter>& firebase, const TextMap& appsFlyer) {
    if (QZFirebaseProxy::Instance()->Available()) FirebaseService::Get()->LogEvent(name, firebase);
    if (const auto service = AppsFlyerService::Get(); service->IsInitialized()) service->SendEvent(name, appsFlyer);
}

void SendOne(const std::string& name, const std::string& parameterName, Parameter parameter, const Value& value) {
    // Callers fill only the parameter's value; the name is set here so that both services get the
    // same one.
    parameter.name = parameterName;
    TextMap values;
    values.Add(parameterName, value.ToString());
    Send(name, {std::move(parameter)}, values);
}

// Widens 32-bit integers to 64 bits and floats to doubles: an int32 7 goes as the int64 7. A type
// that none of the tests matches, such as a bool, falls through to its text.
Parameter FirebaseParameter(const std::string& name, const Value& value) {
    if (value.Is<std::int32_t>() || value.Is<std::int64_t>()) return {name, value.As<std::int64_t>()};
    if (value.Is<float>() || value.Is<double>()) return {name, value.As<double>()};
    if (value.Is<std::string>()) return {name, value.As<std::string>()};
    return {name, value.ToString()};
}

}  // namespace

// AppsFlyer gets the login event under Firebase's name for it.
void QZAnalyticsManager::LoginEvent() {
    Send(FirebaseService::kEventLogin, {}, {});
}

void QZAnalyticsManager::CustomEvent(const std::string& name) {
    Send(name, {}, {});
}

void QZAnalyticsManager::CustomEvent(const std::string& name, const std::string& parameterName,
                                     const std::string& parameterValue) {
    SendOne(name, parameterName, {.value = parameterValue}, parameterValue);
}

void QZAnalyticsManager::CustomEvent(const std::string& name, const std::string& parameterName, double parameterValue) {
    SendOne(name, parameterName, {.value = parameterValue}, parameterValue);
}

void QZAnalyticsManager::CustomEvent(const std::string& name, const std::string& parameterName,
                                     std::int32_t parameterValue) {
    // Widened for Firebase as in FirebaseParameter, so the same number has the same type through
    // either overload.
    SendOne(name, parameterName, {.value = std::int64_t{parameterValue}}, parameterValue);
}

void QZAnalyticsManager::CustomEvent(const std::string& name, const std::string& parameterName,
                                     std::int64_t parameterValue) {
    SendOne(name, parameterName, {.value = parameterValue}, parameterValue);
}

// An empty map still sends the event, just without parameters.
void QZAnalyticsManager::CustomEvent(const std::string& name, const engine::ValueMap& data) {
    std::vector<Parameter> firebase;
    TextMap appsFlyer;
    for (const auto& [key, value] : data) {
        firebase.push_back(FirebaseParameter(key, value));
        appsFlyer.Set(key, value.ToString());
    }
    Send(name, firebase, appsFlyer);
}

}  // namespace qz
