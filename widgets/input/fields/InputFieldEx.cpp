/*
 * Adds a validator that answers 0 for either half of a surrogate pair, which refuses it.
 */
#include "widgets/input/fields/InputFieldEx.h"

namespace qz {

void InputFieldEx::Awake() {
    InputField::Awake();
    AddValidator({this, &InputFieldEx::RejectSurrogate});
}

char16_t InputFieldEx::RejectSurrogate(const std::string&, int, char16_t addedChar) {
    return engine::IsSurrogate(addedChar) ? 0 : addedChar;
}

}  // namespace qz
