#include "client/lang/LanguageModel.h"

#include "frame/core/model/InstanceManager.h"
#include "runtime/text/Format.h"

namespace qz {

std::string LangPathData::Get(const std::string& name) const {
    return Format("{0}/{1}/{2}", rootPath, LanguageHelper::Model()->language, name);
}

std::shared_ptr<LanguageModel> LanguageHelper::Model() {
    return InstanceManager::GetModel<LanguageModel>();
}

}  // namespace qz
