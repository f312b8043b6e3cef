#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/controls/InputField.h"

namespace qz {

/// Reads the character limit of the input field beside it as a display width, in which a one-byte character counts
/// 1 and any other 2. A limit of 0 accepts nothing; a selection made backwards accepts any character.
class InputFieldCharacterLimitLengthReset : public engine::Script {
    QZ_TYPE(InputFieldCharacterLimitLengthReset, engine::Script, "QZFrame.InputFieldCharacterLimitLengthReset")

public:
    Ref<engine::InputField> inputfield;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    char16_t Validate(const std::string& text, int charIndex, char16_t addedChar);
};

}  // namespace qz
