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
    // The first half of a pair is not in the text yet when the second is asked for, yet counts all the same, so
    // that a pair that would cross the limit is refused whole.
    const int pending = engine::IsLowSurrogate(addedChar) ? StringUtility::GetStringLength(char16_t{0xD800}) : 0;
    const int width = StringUtility::GetStringLength(text) + pending + StringUtility::GetStringLength(addedChar);
    return width > inputfield->CharacterLimit() ? 0 : addedChar;
}

}  // namespace qz
