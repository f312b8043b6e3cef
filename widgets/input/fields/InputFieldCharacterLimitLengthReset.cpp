#include "widgets/input/fields/InputFieldCharacterLimitLengthReset.h"

#include "client/util/TextTool.h"

namespace qz {

void InputFieldCharacterLimitLengthReset::OnEnable() {
    inputfield = GetComponent<engine::InputField>();
    if (inputfield) inputfield->AddValidator({this, &InputFieldCharacterLimitLengthReset::Validate});
}

void InputFieldCharacterLimitLengthReset::OnDisable() {
    if (inputfield) inputfield->RemoveValidator({this, &InputFieldCharacterLimitLengthReset::Validate});
}

char16_t InputFieldCharacterLimitLengthReset::Validate(const std::string& text, int, char16_t addedChar) {
    if (inputfield->SelectionFocusPosition() < inputfield->SelectionAnchorPosition()) return addedChar;
    const int width = StringUtility::GetStringLength(text) + StringUtility::GetStringLength(addedChar);
    return width > inputfield->CharacterLimit() ? 0 : addedChar;
}

}  // namespace qz
