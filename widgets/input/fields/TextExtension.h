#pragma once

#include "engine/ui/controls/InputField.h"

namespace qz {

/// Cuts texts to the space of a text component, with an ellipsis.
class TextExtension {
public:
    /// As much of `value` as the component shows, ending in `ellipsis` when it is cut.
    static std::string GetTextEndWithEllipsis(engine::Text& text, std::string_view value, std::string_view ellipsis);
    static void SetTextEndWithEllipsis(engine::Text& text, std::string_view value, std::string_view ellipsis);
    /// As much of `value` as fits one line of the component widened by `indentPixel`, then `ellipsis`.
    static std::string GetTextWithSizeLimit(engine::Text& text, std::string_view value, float indentPixel,
                                            std::string_view ellipsis);
    /// Keeps the field's text to one line of its text component widened by `indentPixel`. The returned validator
    /// can be removed again.
    static engine::OnValidateInput EnableSizeLimits(const Ref<engine::InputField>& inputField, float indentPixel);

    /// Shared, and used without locking: main thread only.
    static engine::TextGenerator& generator();
};

}  // namespace qz
