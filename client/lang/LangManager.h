#pragma once

#include "client/app/MonoComponent.h"
#include "client/lang/LanguageModel.h"
#include "frame/core/model/QZController.h"

namespace qz {

/// Chooses the language and remembers the choice. Widgets follow only through LanguageUtility::RefreshLanguage.
class LanguageController : public QZController {
    QZ_TYPE(LanguageController, QZController, "QZClient.LanguageController")

public:
    /// The stored language, else this one, else Chinese. Stores nothing.
    void InitLanguage(Language language);
    void SetLanguage(Language language);
    std::shared_ptr<LanguageModel> languageModel() const { return LanguageHelper::Model(); }
};

/// Looks up texts in a table that game code may replace.
class LangManager : public QZController {
    QZ_TYPE(LangManager, QZController, "QZClient.LangManager")

public:
    static std::shared_ptr<LangManager> instance();

    /// The text table of the LanguageModel until another is set.
    std::shared_ptr<IGetLang> Lang();
    void SetLang(std::shared_ptr<IGetLang> lang) { lang_ = std::move(lang); }
    std::string getText(const std::string& v) { return Lang()->GetText(v); }

private:
    std::shared_ptr<IGetLang> lang_;
};

/// The language settings of a build, placed in its first scene.
class LanguageComponent : public OnceComponent {
    QZ_TYPE(LanguageComponent, OnceComponent, "QZClient.LanguageComponent")

public:
    static void Describe(TypeBuilder<LanguageComponent>& type);

    Language language = Language::Unspecified;
    std::string localImageRootPath;
    std::string localAudioRootPath;

protected:
    void Awake() override;
};

}  // namespace qz
