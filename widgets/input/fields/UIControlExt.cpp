/*
 * Appends to a dropdown's options by extending a copy and setting it back, so those already there
 * keep their indices.
 */
#include "widgets/input/fields/UIControlExt.h"

namespace qz {

void UIControlExt::AddDropDownStringOptions(const Ref<engine::Dropdown>& dropdown, const std::vector<Value>& list) {
    std::vector<engine::OptionData> options = dropdown->Options();
    for (const Value& element : list)
        options.push_back({.text = element.Is<std::string>() ? element.As<std::string>() : ""});
    dropdown->SetOptions(std::move(options));
}

}  // namespace qz
