/*
 * Connects the three entries of a text binder to one label: InitLabel finds the label and hands
 * each entry an action, which the binder later calls with model values.
 */
#include "frame/ui/binding/LabelBindings.h"

#include "engine/scene/GameObject.h"
#include "runtime/text/Format.h"

namespace qz {

void LabelBindings::InitLabel(const engine::GameObject& object) {
    if (std::exchange(IsInit, true)) return;
    Label = object.GetComponentInChildren<engine::Text>(!object.ActiveInHierarchy());
    if (!Label) return engine::Console::Log("Text Not Found");
    // Kept before the actions exist, so no bound font can have replaced it yet.
    _RawFont = Label->GetFont();
    LabelBinding.Action = {this, &LabelBindings::UpdateLabel};
    LabelBinding.Filters = BindingFilter::Properties;
    ColorBinding.Action = {this, &LabelBindings::UpdateColor};
    ColorBinding.FilterTypes = {&TypeOf<engine::Color>()};
    FontBinding.Action = {this, &LabelBindings::UpdateFont};
    FontBinding.FilterTypes = {&TypeOf<engine::Font>()};
}

void LabelBindings::UpdateLabel(const Value& arg) {
    if (Label) Label->SetText(FormatString.empty() ? arg.ToString() : Format(FormatString, arg));
}

void LabelBindings::UpdateColor(const Value& arg) {
    // A numbered message has no name, and so matches an entry that names no member.
    if (Label && ColorBinding.IsBound() && !arg.IsNone()) Label->SetColor(arg.As<engine::Color>());
}

void LabelBindings::UpdateFont(const Value& arg) {
    // Without the IsBound test, a numbered message would reach an entry that names no member and
    // reset the font.
    if (!Label || !FontBinding.IsBound()) return;
    Label->SetFont(arg.Is<engine::Font>() ? arg.As<std::shared_ptr<engine::Font>>() : _RawFont);
    // Every font's material is the default one.
    Label->SetMaterial(nullptr);
}

}  // namespace qz
