#include "frame/net/http/HttpParams.h"

#include "frame/net/http/Crypto.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using RequestContent = test::EngineTest;

template <class Params>
Params Filled() {
    Params params;
    params.AddField("z", "a \"b\"");
    params.AddField("count", 0);
    params.AddField("z", 7);
    params.AddField("gone", std::nullopt);
    return params;
}

TEST_F(RequestContent, HttpParamsKeepsOrderFirstValuesAndMissingTexts) {
    const auto params = Filled<HttpParams>();
    EXPECT_EQ(params.GetSendData(), "z=a \"b\"&count=0&gone=&");
    EXPECT_EQ(params.ToJson(), R"({"z": "a \"b\"","count": "0","gone": ""})");
    EXPECT_THAT(params.GetWWWForm_().Encoded(), testing::EndsWith("%22b%22&count=0&gone="));
}

TEST_F(RequestContent, CustomParamsRefusesMissingTextsAndEndsWithoutASeparator) {
    const auto params = Filled<CustomParams>();
    EXPECT_EQ(TakeLogs("AddField return _key gone is null"), 1);
    EXPECT_EQ(params.GetSendData(), "z=a \"b\"&count=0");
    EXPECT_EQ(params.GetParamValue("count"), "0");
    EXPECT_EQ(params.GetParamValue("gone"), "");
    EXPECT_EQ(CustomParams().GetSendData(), "");
    EXPECT_EQ(CustomParams().ToJson(), "{}");
    EXPECT_EQ(TakeLogs("ToJson error: str length < 1"), 1);
}

TEST(Crypto, InsertsRandomCharactersAtFixedPlaces) {
    EXPECT_THAT(Crypto::encryptHttpData("abc"), testing::MatchesRegex("Y[0-9a-zA-Z]{17}WJj"));
    EXPECT_THAT(Crypto::encryptHttpData("abcdef"), testing::MatchesRegex("Y[0-9a-zA-Z]WJ[0-9a-zA-Z]{16}jZGVm"));
    EXPECT_EQ(Crypto::decryptHttpData("Y?WJ0123456789abcdefjZGVm"), "abcdef");
    for (const char* text : {"a", "你好, โลก"}) EXPECT_EQ(Crypto::decryptHttpData(Crypto::encryptHttpData(text)), text);
    EXPECT_NE(Crypto::randomKey(16), Crypto::randomKey(16));
}

TEST(Crypto, RefusesWhatIsTooShortOrNotBase64) {
    EXPECT_THROW(Crypto::encryptHttpData(""), ArgumentException);
    for (const int length : {0, 1, 18})
        EXPECT_THROW(Crypto::decryptHttpData(std::string(length, 'A')), ArgumentException);
    EXPECT_THROW(Crypto::decodeBase64("a*bc"), FormatException);
}

}  // namespace
}  // namespace qz
