/*
 * Builds a request signature from the application id, a fresh nonce, the time and the key in
 * HttpModel, and attaches it to a JSON body, a form or a URL. NewSignature makes the members for
 * all three, which differ only in how they attach them. HttpModel has to be filled first, as its
 * values are read anew for each signature.
 */
#include "client/config/HttpSignUtility.h"

#include <random>

#include "frame/core/model/InstanceManager.h"
#include "runtime/io/Digest.h"
#include "runtime/text/DateTime.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

/// The four members of a fresh signature, in their order.
Json NewSignature() {
    const DateTime startTimestamp = DateTime::UnixEpoch();
    const std::string appId = HttpSignUtility::appID();
    const std::string nonce = HttpSignUtility::GenerateStringID();
    // Milliseconds in whole seconds: dividing first drops the fraction, so 1.7 seconds after the
    // epoch gives 1000.
    const std::int64_t ts = (DateTime::UtcNow() - startTimestamp).Ticks() / TimeSpan::kTicksPerSecond * 1000;
    const std::string sign = HttpSignUtility::EncryptMD5_32(
        Format("app_id={0}&nonce={1}&ts={2}&key={3}", appId, nonce, ts, HttpSignUtility::httpSignKey()));
    return Json::Object({{"app_id", appId}, {"nonce", nonce}, {"ts", ts}, {"sign", sign}});
}

}  // namespace

void HttpSignUtility::SignJson(const Json& json) {
    const Json signature = NewSignature();
    for (const auto& [name, value] : signature.Members()) json.Set(name, value);
}

void HttpSignUtility::HttpPostSign(engine::WebForm& form) {
    const Json signature = NewSignature();
    for (const auto& [name, value] : signature.Members()) form.AddField(name, value.ToString());
}

std::string HttpSignUtility::HttpUrlSign(const std::string& url) {
    const Json signature = NewSignature();
    return url + Format("&app_id={0}&nonce={1}&ts={2}&sign={3}", signature["app_id"], signature["nonce"],
                        signature["ts"], signature["sign"]);
}

std::string HttpSignUtility::EncryptMD5_32(std::string_view _encryptContent) {
    return ToUpper(ToHex(Md5(AsBytes(_encryptContent))));
}

std::string HttpSignUtility::GenerateStringID() {
    constexpr int kRandomBytes = 16;
    std::random_device random;
    std::uint64_t product = 1;
    // Each factor is 1 to 256, as the added 1 keeps a zero byte from wiping out the product.
    // Unsigned overflow wraps modulo 2^64.
    for (int i = 0; i < kRandomBytes; ++i) product *= (random() & 0xFF) + 1;
    return Format("{0:x}", product - static_cast<std::uint64_t>(DateTime::Now().Ticks()));
}

std::string HttpSignUtility::appID() {
    return InstanceManager::GetModel<HttpModel>()->APPID;
}

std::string HttpSignUtility::httpSignKey() {
    return InstanceManager::GetModel<HttpModel>()->SignKey;
}

}  // namespace qz
