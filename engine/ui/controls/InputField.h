#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Text.h"

namespace qz::engine {

/// The halves of a character beyond the basic multilingual plane, which a validator is asked for one by one.
constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

/// Asked for each typed UTF-16 unit with the text so far and the caret; returns the unit to insert, or 0 to refuse.
/// The second half of a pair is asked with the same text as the first, which is not stored until both are taken.
using OnValidateInput = Delegate<char16_t(const std::string& text, int charIndex, char16_t addedChar)>;

/// One line of editable text. Selecting it gives it the keyboard focus; it takes the window's typed text, the arrows,
/// Home, End, Backspace and Delete, and gives the focus up on Return, Escape (which restores the text) or when another
/// object is selected. Positions count UTF-16 units. A text component that does not wrap shows the part of a longer
/// text that fits its width, scrolled so that the caret stays in view.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public ISubmitHandler {
    QZ_TYPE(InputField, Selectable, "Engine.InputField", IUpdateSelectedHandler, IPointerClickHandler,
            IBeginDragHandler, IDragHandler, ISubmitHandler)

public:
    static void Describe(TypeBuilder<InputField>& type);

    /// Raised with the new text on every edit.
    AuthoredEvent<std::string> onValueChanged;
    /// Raised with the text when the focus goes, for whatever reason.
    AuthoredEvent<std::string> onEndEdit;
    /// Raised with the text when Return gives the focus up, before `onEndEdit`; a tap elsewhere, Escape or hiding the
    /// field does not raise it.
    AuthoredEvent<std::string> onSubmit;

    const std::string& GetText() const { return text_; }
    /// Cut to the character limit; the caret goes to the end.
    void SetText(std::string text) { Apply(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

    /// In UTF-16 units; 0 is no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    /// Shows the text.
    const Ref<Text>& TextComponent() const { return textComponent_; }
    void SetTextComponent(const Ref<Text>& text);
    /// Shown while the text is empty.
    const Ref<Graphic>& Placeholder() const { return placeholder_; }
    void SetPlaceholder(const Ref<Graphic>& placeholder);

    /// Asked in order; the first that refuses a unit ends it. Removing compares delegates.
    void AddValidator(OnValidateInput validator) { validators_.push_back(std::move(validator)); }
    void RemoveValidator(const OnValidateInput& validator);
    std::span<const OnValidateInput> Validators() const { return validators_; }

    bool IsFocused() const { return focused_; }
    /// The selection runs from the anchor to the focus, where the caret is; the focus may lie before the anchor.
    int SelectionAnchorPosition() const { return anchor_; }
    int SelectionFocusPosition() const { return focus_; }
    void SetSelectionAnchorPosition(int position);
    void SetSelectionFocusPosition(int position);
    int CaretPosition() const { return focus_; }
    /// Also clears the selection.
    void SetCaretPosition(int position);
    void SelectAll();

    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor{0.66f, 0.8f, 1, 0.75f};
    /// Blinks a second; 0 keeps it on.
    float caretBlinkRate = 0.85f;
    /// In units of the canvas.
    int caretWidth = 2;

    void ActivateInputField();
    /// Gives the focus up and raises `onEndEdit`.
    void DeactivateInputField();

    void OnSelect(BaseEventData& event) override;
    /// The default gives the focus up at once.
    void OnDeselect(BaseEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnUpdateSelected(BaseEventData& event) override;
    void OnSubmit(BaseEventData&) override {}

    /// The first unit at a local point of the text component, by the units' middles.
    int PositionAt(Vector2 screenPoint, const Ref<Camera>& camera) const;
    /// Where the caret stands before the unit `position`, in the text component's space, at the top of its line; a
    /// position scrolled out of view stands at the nearer edge of what shows.
    Vector2 CaretLocation(int position) const;
    /// The first unit that the text component shows, and the unit after its last.
    int DrawStart() const { return drawStart_; }
    int DrawEnd() const { return drawEnd_; }
    float LineHeight() const;

    /// Types the text as the window would, through the validators.
    void Type(std::string_view typed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class InputFieldMarks;

    void Apply(std::string text, bool notify);
    void Insert(std::u16string_view units);
    void Erase(int from, int to);
    void Edited();
    bool HandleKey(const InputEvent& input);
    void Move(int position, bool extend);
    int Clamped(int position) const;
    void Show();
    /// Chooses what part of the text shows, and shows it.
    void Scroll();
    void ShowMarks();
    void EnsureMarks();

    std::string text_;
    std::string before_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::vector<OnValidateInput> validators_;
    bool focused_ = false;
    int anchor_ = 0;
    int focus_ = 0;
    float blinkStart_ = 0;
    Ref<Graphic> marks_;
    int drawStart_ = 0;
    int drawEnd_ = 0;
    /// Measures the whole text on one line.
    TextGenerator measure_;
};

}  // namespace qz::engine
