#pragma once

#include <string>

namespace qz {

/// Base64, and the scrambling of HTTP bodies that the server speaks: Base64 with 17 random characters at fixed
/// places. There is no key, so it keeps nothing secret.
class Crypto {
public:
    static std::string encodeBase64(std::string_view str);
    /// Throws FormatException for a text that is not Base64.
    static std::string decodeBase64(std::string_view str);
    /// ASCII digits and letters.
    static std::string randomKey(int len);

    /// Each throws ArgumentException for a text that is too short.
    static std::string encryptHttpData(std::string_view data);
    static std::string decryptHttpData(std::string data);
};

}  // namespace qz
