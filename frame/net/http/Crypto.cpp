#include "frame/net/http/Crypto.h"

#include <random>

#include "runtime/Numeric.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr int kFillerLength = 16;

/// Where the long filler goes in a Base64 text of that length.
int FillerIndex(int base64Length) {
    if (base64Length < 2) throw ArgumentOutOfRangeException("The text is too short");
    return base64Length / 2 - 1;
}

}  // namespace

std::string Crypto::encodeBase64(std::string_view str) {
    return ToBase64(AsBytes(str));
}

std::string Crypto::decodeBase64(std::string_view str) {
    // By way of code points, so that bytes which are not UTF-8 become U+FFFD.
    return FromUtf32(ToUtf32(AsText(FromBase64(str))));
}

std::string Crypto::randomKey(int len) {
    constexpr std::string_view kCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    thread_local std::minstd_rand generator(std::random_device{}());
    std::uniform_int_distribution<std::size_t> index(0, kCharacters.size() - 1);
    std::string key;
    while (CountOf(key) < len) key += kCharacters[index(generator)];
    return key;
}

std::string Crypto::encryptHttpData(std::string_view data) {
    std::string text = encodeBase64(data);
    text.insert(FillerIndex(CountOf(text)), randomKey(kFillerLength));
    return text.insert(1, randomKey(1));
}

std::string Crypto::decryptHttpData(std::string data) {
    const int filler = FillerIndex(CountOf(data) - 1 - kFillerLength);
    return decodeBase64(data.erase(1, 1).erase(filler, kFillerLength));
}

}  // namespace qz
