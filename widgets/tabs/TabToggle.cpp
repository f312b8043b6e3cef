/*
 * Writes a tab's name to its two labels, reads it back from one of them and switches the red dot,
 * skipping any object that is not set.
 */
#include "widgets/tabs/TabToggle.h"

#include "engine/ui/text/Text.h"

namespace qz {

using namespace engine;

void TabToggle::Describe(TypeBuilder<TabToggle>& type) {
    type.Field("nameTextOffGo", &TabToggle::nameTextOffGo, UIObjectAttribute("TextOff-Name"));
    type.Field("nameTextOnGo", &TabToggle::nameTextOnGo, UIObjectAttribute("TextOn-Name"));
    type.Field("redPointGo", &TabToggle::redPointGo, UIObjectAttribute("RedPoint"));
    type.Method("SetName", &TabToggle::SetName_);
    type.Method("GetName", &TabToggle::GetName);
    type.Method("SetRedPointVisible", &TabToggle::SetRedPointVisible);
}

void TabToggle::SetName_(const std::string& name) {
    // Both labels get the same text, so the name stays the same when the tab changes its look.
    for (const Ref<GameObject>& label : {nameTextOffGo, nameTextOnGo}) {
        if (const Ref<Text> text = label ? label->GetComponent<Text>() : nullptr) text->SetText(name);
    }
}

std::string TabToggle::GetName() const {
    // Only the on label is read, so a name set on the off label alone is not returned.
    const Ref<Text> text = nameTextOnGo ? nameTextOnGo->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

void TabToggle::SetRedPointVisible(bool isVisible) {
    if (redPointGo) redPointGo->SetActive(isVisible);
}

}  // namespace qz
