/*
 * Turns the platform SDK's JSON messages into changes of the bridge and calls to the callbacks
 * stored on it. OnMessage parses the envelope, Read picks a reader by event type, and the reader
 * returns an action that OnMessage then runs. Reading and acting are kept apart so that broken
 * JSON is dealt with before the bridge changes.
 */
#include "sdk/platform/KVSDKBehaviour.h"

#include "runtime/json/Json.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {

using engine::Console;
using OptionalText = KavroSDKInterface::OptionalText;
using ProductInfo = KavroSDKInterface::ProductInfo;

namespace {

// For optional fields: a value that is not text gives nullopt instead of an exception. Required
// fields go through At and AsText.
OptionalText TextOrNone(const Json& json) {
    return json.IsText() ? OptionalText(json.AsText()) : std::nullopt;
}

// Skips an empty callback. One that is called stays stored, so a further message of its kind calls
// it again.
void Call(const auto& callback, const auto&... args) {
    if (callback) callback(args...);
}

/// The buyer hears of a failure even when its details cannot be read.
int FailureCode(const OptionalText& info) {
    // Absent info is parsed as empty text, and a JsonException from any step, be it the text, the
    // key or the number, yields NONE.
    try {
        return Json::Parse(info.value_or("")).At("code").AsInt();
    } catch (const JsonException&) {
        return static_cast<int>(KavroSDKInterface::Code::NONE);
    }
}

// The amount has to be a JSON integer in millionths of the currency unit, so 4.99 arrives as
// 4990000. Any other kind is logged and gives the default Price, which keeps the product in the
// list.
Price ReadPrice(const Json& micros) {
    // Indexed by GetKind, so the order must match that of Json's kinds.
    static constexpr const char* kTypeNames[] = {"Null", "Boolean", "Int64", "Double", "String", "Array", "Object"};
    if (micros.IsInteger()) return {micros.AsInt64()};
    Console::Error(std::string("未知数字类型: ") + kTypeNames[static_cast<int>(micros.GetKind())]);
    return {};
}

// productId and price must be text, or the exception fails the whole look-up. A currency code of
// another kind just becomes "".
ProductInfo ReadProduct(const Json& json) {
    // Taking digits, commas and points out of the price leaves the currency sign: "$4.99" gives
    // "$". Spaces stay, so "4,99 €" gives " €".
    static Immortal<Regex> amount("[0-9,.]+");
    const std::string priceString = json.At("price").AsText();
    return {.productId = json.At("productId").AsText(),
            .priceString = priceString,
            .price = ReadPrice(json["price_amount_micros"]),
            .currencyCodeSign = amount->Replace(priceString, std::string_view()),
            .price_currency_code = TextOrNone(json["price_currency_code"]).value_or("")};
}

}  // namespace

struct KVSDKBehaviour::Message {
    // eventType and result are required. A missing info becomes "", while one that is present but
    // not text, such as null, becomes nullopt.
    explicit Message(const Json& json)
        : eventType(json.At("eventType").AsText()),
          result(static_cast<KavroSDKInterface::Result>(json.At("result").AsInt())),
          info(json.Has("info") ? TextOrNone(json["info"]) : "") {}

    bool Is(std::string_view type) const { return EqualsIgnoreCase(eventType, type); }
    // The cast of result checks no range, so a number outside the enum simply counts as not
    // succeeded.
    bool Succeeded() const { return result == KavroSDKInterface::Result::Success; }

    std::string eventType;
    KavroSDKInterface::Result result;
    OptionalText info;
};

void KVSDKBehaviour::Describe(TypeBuilder<KVSDKBehaviour>& type) {
    type.Method("OnMessage", &KVSDKBehaviour::OnMessage);
}

void KVSDKBehaviour::OnMessage(const std::optional<std::string>& json) {
    if (!json) return;
    Action handle;
    try {
        handle = Read(Message(Json::Parse(*json)));
    } catch (const JsonException&) {
        // The parser's own text quotes the message, which may hold a token.
        return Console::Error("A malformed message of the platform SDK is ignored");
    }
    // Runs outside the try, so that a JsonException thrown by a game callback is not reported as a
    // malformed message.
    handle();
}

// The actions capture copies, because the Message is a temporary of OnMessage that is gone before
// the action runs.
Action KVSDKBehaviour::Read(const Message& message) const {
    if (message.Is("login")) return ReadLogin(message);
    if (message.Is("IAP")) return ReadPurchase(message);
    if (message.Is("GetProductInfo")) return ReadProducts(message);
    if (message.Is("AgreePrivacy"))
        return [=, this] { Call(bridge->agreePrivacyCallback, message.result, message.info); };
    if (message.Is("Share")) return [=, this] { Call(bridge->shareCallback, message.result, message.info); };
    if (message.Is("logout")) return [=, this] { Call(bridge->logoutCallback, message.result); };
    return [=] { Console::Warning("An unknown message of the platform SDK is ignored: " + message.eventType); };
}

// A success with absent or empty info stays a success without an account: the callback gets an
// empty openId, and bridge->OpenID keeps its value.
Action KVSDKBehaviour::ReadLogin(const Message& message) const {
    Json account;
    std::string openId;
    bool hasAccount = message.Succeeded() && message.info && !message.info->empty();
    auto result = message.result;
    if (hasAccount) {
        try {
            account = Json::Parse(*message.info);
            openId = account.At("openid").AsText();
        } catch (const JsonException&) {
            // The caller still hears of its sign-in. The parser's text is left out: it may quote a token.
            Console::Error("A sign-in answer of the platform SDK that cannot be read counts as failed");
            // The text may have parsed before openid proved unreadable, so the account is emptied
            // to keep its token and sign out of the action.
            account = Json();
            hasAccount = false;
            result = KavroSDKInterface::Result::Error;
        }
    }
    return [=, this] {
        // Without a login_openid this deletes the id saved for the platform, which is also what a
        // failed sign-in does.
        bridge->SetLoginOpenID(bridge->currentLoginPlatform, TextOrNone(account["login_openid"]));
        if (hasAccount) {
            bridge->OpenID = openId;
            Console::Log("玩家openID: " + openId);
        }
        // A token object whose access is not text clears accessToken, whereas an account without a
        // token leaves the old one.
        if (account.Has("token")) bridge->accessToken = TextOrNone(account["token"]["access"]).value_or("");
        // Comes after the fields are set, so that the callback can already read OpenID and
        // accessToken from the bridge.
        Call(bridge->loginCallback, result, openId, TextOrNone(account["fields_sign"]).value_or(""), message.info);
        bridge->OnLoginFinish(result == KavroSDKInterface::Result::Success);
    };
}

// A success reports OK whatever info says. A failure takes its code from info, so {"code": 7}
// reports 7.
Action KVSDKBehaviour::ReadPurchase(const Message& message) const {
    const int code = message.Succeeded() ? static_cast<int>(KavroSDKInterface::Code::OK) : FailureCode(message.info);
    return [=, this] {
        Call(bridge->IAPCallback, message.result, code, message.info);
        bridge->OnIAPFinish(message.Succeeded());
    };
}

Action KVSDKBehaviour::ReadProducts(const Message& message) const {
    OrderedMap<std::string, ProductInfo> products;
    bool succeeded = message.Succeeded();
    if (succeeded) {
        try {
            const Json list = Json::Parse(message.info.value_or(""));
            for (const Json& item : list.Items()) {
                const ProductInfo product = ReadProduct(item);
                products.Set(product.productId, product);
            }
        } catch (const JsonException& error) {
            // The caller still hears of its look-up, as of one that failed.
            Console::Error(std::string("A price answer of the platform SDK that cannot be read counts as failed: ") +
                           error.what());
            // Drops the products read before the bad one, so that a partial list never passes for
            // a full one.
            products = {};
            succeeded = false;
        }
    }
    return [=, this] {
        // Replaces the earlier table before the callback runs, so the callback can look up prices.
        // After a failure the table is empty.
        bridge->prodcutInfos = products;
        Call(bridge->initProductInfosCallback, succeeded);
    };
}

}  // namespace qz
