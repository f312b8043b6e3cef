#include "client/lang/LangManager.h"

#include "client/storage/SettingStorage.h"
#include "frame/core/model/InstanceManager.h"

namespace qz {

void LanguageController::InitLanguage(Language language) {
    Language& current = languageModel()->language;
    if (SettingStorage::HasSetting(SettingConst::Language)) {
        const auto stored = static_cast<Language>(SettingStorage::GetInt(SettingConst::Language));
        current = stored < Language::Unspecified || stored > Language::Hindi ? Language::Unspecified : stored;
    }
    if (current == Language::Unspecified)
        current = language == Language::Unspecified ? Language::ChineseSimplified : language;
}

void LanguageController::SetLanguage(Language language) {
    if (language == Language::Unspecified || std::exchange(languageModel()->language, language) == language) return;
    SettingStorage::SetInt(SettingConst::Language, static_cast<int>(language), true);
}

std::shared_ptr<LangManager> LangManager::instance() {
    return InstanceManager::GetController<LangManager>();
}

std::shared_ptr<IGetLang> LangManager::Lang() {
    if (!lang_) lang_ = LanguageHelper::Model()->textData;
    return lang_;
}

void LanguageComponent::Describe(TypeBuilder<LanguageComponent>& type) {
    type.Field("language", &LanguageComponent::language);
    type.Field("localImageRootPath", &LanguageComponent::localImageRootPath);
    type.Field("localAudioRootPath", &LanguageComponent::localAudioRootPath);
}

void LanguageComponent::Awake() {
    LanguageHelper::Model()->imageData->rootPath = localImageRootPath;
    LanguageHelper::Model()->audioData->rootPath = localAudioRootPath;
    InstanceManager::GetController<LanguageController>()->InitLanguage(language);
}

}  // namespace qz
