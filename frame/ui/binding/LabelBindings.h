#pragma once

#include "engine/ui/text/Text.h"
#include "frame/ui/binding/BindingInfo.h"

namespace qz {

/// What the text binders of both generations share: the entries for a label's text, colour and font.
class LabelBindings {
public:
    virtual ~LabelBindings() = default;

    BindingInfo LabelBinding{"Label"};
    BindingInfo ColorBinding{"Color"};
    BindingInfo FontBinding{"Font", BindingFilter::Properties};
    /// A Format template with the value as its one argument; when empty, the label shows the value's text.
    std::string FormatString;

protected:
    static void DescribeFields(auto& type) {
        type.Field("LabelBinding", &LabelBindings::LabelBinding);
        type.Field("ColorBinding", &LabelBindings::ColorBinding);
        type.Field("FontBinding", &LabelBindings::FontBinding);
        type.Field("FormatString", &LabelBindings::FormatString);
    }

    /// Takes the first text on or below the object and gives the entries their actions; only the first call counts.
    /// Without a text it says so on the console, and the entries do nothing.
    void InitLabel(const engine::GameObject& object);

    void UpdateLabel(const Value& arg);
    void UpdateColor(const Value& arg);
    /// Anything but a font brings back the one that the label had at first.
    void UpdateFont(const Value& arg);

    Ref<engine::Text> Label;
    std::shared_ptr<engine::Font> _RawFont;
    bool IsInit = false;
};

}  // namespace qz
