/*
 * Shows a short text on the overlay, looking it up first when it is a key.
 */
#include "client/util/TipsTool.h"

#include "client/lang/LangManager.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "runtime/Immortal.h"

namespace qz {

std::shared_ptr<LangManager> TipsTool::Texts() {
    // Fetched on the first call and kept for later ones.
    static Immortal<std::shared_ptr<LangManager>> langManager(LangManager::instance());
    return *langManager;
}

void TipsTool::show(std::string str, float seconds, bool isMultiLang) {
    if (isMultiLang) str = Texts()->getText(str);
    UIOverlay::Instance().ShowCommonTips(str, true, seconds);
}

}  // namespace qz
