#pragma once

#include "client/lang/Language.h"
#include "frame/core/model/QZModel.h"
#include "runtime/OrderedMap.h"

namespace qz {

class IGetLang {
    QZ_INTERFACE(IGetLang, "QZClient.IGetLang")

    virtual std::string GetText(const std::string& key) const = 0;
};

/// A localisation table.
class LangDataBase : public Object {
    QZ_TYPE(LangDataBase, Object, "QZClient.LangDataBase")

public:
    virtual std::string Get(const std::string& name) const = 0;
};

/// Texts by key, which game code fills in. An unknown key gives the empty text.
class LangTextData : public LangDataBase, public IGetLang {
    QZ_TYPE(LangTextData, LangDataBase, "QZClient.LangTextData", IGetLang)

public:
    std::string Get(const std::string& name) const override { return datas.GetOr(name); }
    std::string GetText(const std::string& key) const override { return Get(key); }
    void Clear() { datas.Clear(); }

    OrderedMap<std::string, std::string> datas;
};

class LanguageModel;

/// Asset paths: the root, the current language's name, and the asset's name.
class LangPathData : public LangDataBase {
    QZ_TYPE(LangPathData, LangDataBase, "QZClient.LangPathData")

public:
    std::string Get(const std::string& name) const override;

    std::string rootPath;

private:
    /// The model whose language it reads, taken on first use; weak, as the model holds its tables.
    mutable std::weak_ptr<LanguageModel> model_;
};

class LangImageData : public LangPathData {
    QZ_TYPE(LangImageData, LangPathData, "QZClient.LangImageData")
};

class LangAudioData : public LangPathData {
    QZ_TYPE(LangAudioData, LangPathData, "QZClient.LangAudioData")
};

/// The current language and its tables.
class LanguageModel : public QZModel {
    QZ_TYPE(LanguageModel, QZModel, "QZClient.LanguageModel")

public:
    Language language = Language::Unspecified;
    const std::shared_ptr<LangTextData> textData = New<LangTextData>();
    const std::shared_ptr<LangImageData> imageData = New<LangImageData>();
    const std::shared_ptr<LangAudioData> audioData = New<LangAudioData>();
};

/// Shortcuts to the tables of the LanguageModel.
class LanguageHelper {
public:
    /// The model taken from the instance manager at the first call, for the rest of the run.
    static std::shared_ptr<LanguageModel> Model();
    static std::string GetText(const std::string& name) { return Model()->textData->Get(name); }
    static std::string GetImage(const std::string& name) { return Model()->imageData->Get(name); }
    static std::string GetAudio(const std::string& name) { return Model()->audioData->Get(name); }
};

}  // namespace qz
