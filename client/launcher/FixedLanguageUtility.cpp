#include "client/launcher/FixedLanguageUtility.h"

#include "client/lang/LangManager.h"
#include "engine/platform/Console.h"
#include "engine/platform/SystemLanguage.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/log/Log.h"
#include "runtime/text/Text.h"

namespace qz {

void FixedLanuages::Describe(TypeBuilder<FixedLanuages>& type) {
    type.Field("id", &FixedLanuages::id);
    type.Field("name", &FixedLanuages::name);
    type.Field("chinesesimplified", &FixedLanuages::chinesesimplified);
    type.Field("chinesetraditional", &FixedLanuages::chinesetraditional);
    type.Field("english", &FixedLanuages::english);
    type.Field("romania", &FixedLanuages::romania);
    type.Field("portuguese", &FixedLanuages::portuguese);
    type.Field("indonesia", &FixedLanuages::indonesia);
    type.Field("poland", &FixedLanuages::poland);
    type.Field("italy", &FixedLanuages::italy);
    type.Field("spain", &FixedLanuages::spain);
    type.Field("turkey", &FixedLanuages::turkey);
    type.Field("france", &FixedLanuages::france);
    type.Field("germany", &FixedLanuages::germany);
    type.Field("czechrepublic", &FixedLanuages::czechrepublic);
    type.Field("denmark", &FixedLanuages::denmark);
    type.Field("norway", &FixedLanuages::norway);
    type.Field("sweden", &FixedLanuages::sweden);
    type.Field("netherlands", &FixedLanuages::netherlands);
    type.Field("japan", &FixedLanuages::japan);
    type.Field("thailand", &FixedLanuages::thailand);
    type.Field("vietnam", &FixedLanuages::vietnam);
}

void FixedLanuageMap::Describe(TypeBuilder<FixedLanuageMap>& type) {
    type.Field("id", &FixedLanuageMap::id);
    type.Field("name", &FixedLanuageMap::name);
    type.Field("location_name", &FixedLanuageMap::location_name);
    type.Field("chinese_name", &FixedLanuageMap::chinese_name);
    type.Field("translation_language", &FixedLanuageMap::translation_language);
    type.Field("function_language", &FixedLanuageMap::function_language);
}

void FixedLanguageUtility::InitData() {
    CurrentLanguage = DefaultLanguage;
    const auto general = std::dynamic_pointer_cast<LangTextData>(LangManager::instance()->Lang());
    ResourceUtil::LoadJsonObject("Assets/Game.Launcher/Res/data/FixedLanuages.json", [general](const Json& rows) {
        if (!rows.IsObject()) return;
        for (const auto& [label, row] : rows.Members()) {
            const std::string key = row.At("name").ToString();
            const std::string text = row.At(CurrentLanguage).ToString();
            if (!jdFixedLanguagesDic.Members().TryAdd(key, text))
                Log::Error("发现重复的key" + label + ",请通知策划调整");
            if (general && !general->datas.TryAdd(key, text)) Log::Error("重复的key" + key);
        }
    });
}

std::optional<std::string> FixedLanguageUtility::Find(std::string_view strKey) {
    const std::string key(Trim(strKey));
    if (jdFixedLanguagesDic.Has(key)) return jdFixedLanguagesDic[key].ToString();
    engine::Console::Error("Fixed多语言strKey值错误---" + key);
    return std::nullopt;
}

const std::string& FixedLanguageUtility::GetCurLanguage() {
    if (!CurrentLanguage.empty()) return CurrentLanguage;

    using enum engine::SystemLanguage;
    const auto device = engine::GetSystemLanguage();
    if (device == Chinese || device == ChineseSimplified || device == ChineseTraditional)
        DefaultLanguage = "chinesesimplified";
    if (device == English) DefaultLanguage = "english";

    const Json column = jdFixedLanguageMap[ToText(static_cast<int>(device))]["translation_language"];
    if (column.IsText()) CurrentLanguage = ToLower(Trim(column.AsText()));
    if (CurrentLanguage.empty()) CurrentLanguage = DefaultLanguage;
    return CurrentLanguage;
}

}  // namespace qz
