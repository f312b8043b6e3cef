#pragma once

#include "engine/ui/controls/InputField.h"

namespace qz {

/// An input field that takes no character outside the basic multilingual plane, emoji among them.
class InputFieldEx : public engine::InputField {
    QZ_TYPE(InputFieldEx, engine::InputField, "QZFrame.InputFieldEx")

protected:
    void Awake() override;

private:
    char16_t RejectSurrogate(const std::string& text, int charIndex, char16_t addedChar);
};

}  // namespace qz
