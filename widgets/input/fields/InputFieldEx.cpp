#include "widgets/input/fields/InputFieldEx.h"

namespace qz {

void InputFieldEx::Awake() {
    InputField::Awake();
    AddValidator({this, &InputFieldEx::RejectSurrogate});
}

char16_t InputFieldEx::RejectSurrogate(const std::string&, int, char16_t addedChar) {
    return addedChar >= 0xD800 && addedChar <= 0xDFFF ? 0 : addedChar;
}

}  // namespace qz
