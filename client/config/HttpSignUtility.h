#pragma once

#include "engine/net/WebForm.h"
#include "frame/core/model/QZModel.h"
#include "runtime/json/Json.h"

namespace qz {

/// What requests to the file service are signed with. The key is never sent or logged.
class HttpModel : public QZModel {
    QZ_TYPE(HttpModel, QZModel, "QZClient.HttpModel")

public:
    std::string APPID;
    std::string SignKey;
};

/// Adds "app_id", "nonce", "ts" and "sign" to a request, as the file service expects them.
class HttpSignUtility {
public:
    static void SignJson(const Json& json);
    static void HttpPostSign(engine::WebForm& form);
    /// For a URL that already has a query.
    static std::string HttpUrlSign(const std::string& url);

    /// 32 upper-case hexadecimal digits.
    static std::string EncryptMD5_32(std::string_view _encryptContent);
    /// A nonce of up to 16 hexadecimal digits.
    static std::string GenerateStringID();

    static std::string appID();
    static std::string httpSignKey();
};

}  // namespace qz
