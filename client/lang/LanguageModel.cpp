#include "client/lang/LanguageModel.h"

#include "frame/core/model/InstanceManager.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {

std::string LangPathData::Get(const std::string& name) const {
    std::shared_ptr<LanguageModel> model = model_.lock();
    if (!model) model_ = model = LanguageHelper::Model();
    return Format("{0}/{1}/{2}", rootPath, model->language, name);
}

std::shared_ptr<LanguageModel> LanguageHelper::Model() {
    // The first one taken, so that the language and its tables outlive a clean-up of the instance manager.
    static Immortal<std::shared_ptr<LanguageModel>> model(InstanceManager::GetModel<LanguageModel>());
    return *model;
}

}  // namespace qz
