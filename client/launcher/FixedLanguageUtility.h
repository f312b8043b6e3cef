#pragma once

#include "runtime/json/Json.h"
#include "runtime/text/Format.h"

namespace qz {

/// A row of the launcher's text table: its key, and its text in each language.
struct FixedLanuages {
    QZ_STRUCT(FixedLanuages, "QZClient.FixedLanuages")
    static void Describe(TypeBuilder<FixedLanuages>& type);

    std::int64_t id = 0;
    std::string name;
    std::string chinesesimplified, chinesetraditional, english, romania, portuguese, indonesia, poland, italy, spain,
        turkey, france, germany, czechrepublic, denmark, norway, sweden, netherlands, japan, thailand, vietnam;
};

/// A row of the language map: which column serves a device language.
struct FixedLanuageMap {
    QZ_STRUCT(FixedLanuageMap, "QZClient.FixedLanuageMap")
    static void Describe(TypeBuilder<FixedLanuageMap>& type);

    std::int64_t id = 0;
    std::string name, location_name, chinese_name, translation_language, function_language;
};

/// The texts that the launcher needs before the game's own language data has arrived.
class FixedLanguageUtility {
public:
    /// Names of columns.
    static inline std::string DefaultLanguage = "thailand";
    static inline std::string CurrentLanguage;
    /// The texts of the current language by key.
    static inline Json jdFixedLanguagesDic = Json::Object();
    /// Language-map rows by the number of an engine::SystemLanguage; for the game's code to fill.
    static inline Json jdFixedLanguageMap = Json::Object();

    /// Loads the texts of DefaultLanguage, into the general language table too.
    static void InitData();
    /// A missing key is logged and gives `defaultVal` as it stands.
    static std::string GetString(std::string_view strKey, std::string defaultVal, const auto&... args) {
        const std::optional<std::string> text = Find(strKey);
        return text ? Format(*text, args...) : defaultVal;
    }
    /// The current language; when there is none yet, it is chosen by the device's.
    static const std::string& GetCurLanguage();

private:
    static std::optional<std::string> Find(std::string_view strKey);
};

}  // namespace qz
