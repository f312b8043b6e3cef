/*
 * Edits a text whose positions, the anchor and the focus of the selection among them, count UTF-16
 * units. Being selected or pressed gives the field the focus; OnUpdateSelected then feeds typed
 * text to Type and keys to HandleKey. These change the text through Insert and Erase, which end in
 * Edited, while assignments and the undo by Escape go through Apply; both show the text before
 * they raise onValueChanged. Scroll picks the slice of the text that the component shows, and the
 * caret, the selection and the pointer are all placed by that slice.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "runtime/text/Text.h"

namespace qz::engine {

/// The caret, or the selection, drawn over the text in the text component's own space.
class InputFieldMarks : public MaskableGraphic {
    // Reads the field's state anew at each rebuild, so a moved caret or selection appears only
    // once the vertices are marked dirty.
    QZ_TYPE(InputFieldMarks, MaskableGraphic, "Engine.InputFieldMarks")

public:
    Ref<InputField> field;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override {
        mesh.Clear();
        if (!field || !field->IsFocused()) return;
        const InputField& f = *field;
        const float height = f.LineHeight();
        const int from = std::min(f.SelectionAnchorPosition(), f.SelectionFocusPosition());
        const int to = std::max(f.SelectionAnchorPosition(), f.SelectionFocusPosition());
        if (from == to) {
            if (!caretShown) return;
            const Vector2 at = f.CaretLocation(from);
            const auto width = static_cast<float>(f.caretWidth);
            // The location is the top of the line and the middle of the caret: a width of 2 at x
            // 10 covers 9 to 11, and the height goes downwards.
            mesh.AddRect({at.x - width / 2, at.y - height, width, height}, f.caretColor);
            return;
        }
        // One box for each line that the selection touches.
        for (int start = from; start < to;) {
            const Vector2 left = f.CaretLocation(start);
            // Begins one past the start, so that each round moves on and the loop ends.
            int end = start + 1;
            while (end < to && f.CaretLocation(end).y == left.y) ++end;
            const Vector2 right = f.CaretLocation(end);
            // When the selection goes on to the next line, the end already lies there, so the box
            // stops at the last position on this line. The least width of 1 keeps an empty line
            // visible.
            const float rightX = right.y == left.y ? right.x : f.CaretLocation(end - 1).x;
            mesh.AddRect({left.x, left.y - height, std::max(rightX - left.x, 1.f), height}, f.selectionColor);
            start = end;
        }
    }

public:
    // Switched by the field to blink; a selection is drawn regardless of it.
    bool caretShown = true;
};

namespace {

/// The component's own generator, filled with what it shows now; the caret cannot wait for the next drawing.
TextGenerator& Generated(Text& text) {
    TextGenerator& generator = text.CachedTextGenerator();
    generator.Populate(text.GetText(), text.GetGenerationSettings(text.GetRectTransform()->GetRect().Size()));
    return generator;
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    // A text that is set before the field is awake raises no event.
    type.Field("text", &InputField::GetText,
               [](InputField& self, std::string text) { self.Apply(std::move(text), self.IsAwake()); });
    type.Field("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
    type.Field("textComponent", &InputField::TextComponent, &InputField::SetTextComponent);
    type.Field("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder);
    type.Field("caretColor", &InputField::caretColor);
    type.Field("selectionColor", &InputField::selectionColor);
    type.Field("caretBlinkRate", &InputField::caretBlinkRate);
    type.Field("caretWidth", &InputField::caretWidth);
    DescribeEvent(type, "onValueChanged", &InputField::onValueChanged);
    DescribeEvent(type, "onEndEdit", &InputField::onEndEdit);
    DescribeEvent(type, "onSubmit", &InputField::onSubmit);
}

void InputField::SetCharacterLimit(int limit) {
    // A limit of 0 means none, and negative limits become 0.
    characterLimit_ = std::max(limit, 0);
    if (characterLimit_ > 0 && Utf16Length(text_) > characterLimit_) Apply(text_, true);
}

void InputField::SetTextComponent(const Ref<Text>& text) {
    textComponent_ = text;
    // The marks are a child of the old text component and go with it; the next activation makes
    // new ones under the new component.
    if (marks_) DestroyImmediate(std::exchange(marks_, nullptr)->GetGameObject());
    Show();
}

void InputField::SetPlaceholder(const Ref<Graphic>& placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::RemoveValidator(const OnValidateInput& validator) {
    // Removes one match, so a validator that was added twice still runs once.
    const auto found = std::ranges::find(validators_, validator);
    if (found != validators_.end()) validators_.erase(found);
}

void InputField::SetSelectionAnchorPosition(int position) {
    anchor_ = Clamped(position);
    ShowMarks();
}

void InputField::SetSelectionFocusPosition(int position) {
    focus_ = Clamped(position);
    ShowMarks();
}

void InputField::SetCaretPosition(int position) {
    anchor_ = focus_ = Clamped(position);
    ShowMarks();
}

void InputField::SelectAll() {
    anchor_ = 0;
    focus_ = Utf16Length(text_);
    ShowMarks();
}

void InputField::ActivateInputField() {
    // An activation while focused stops here, so the text kept for Escape stays the one from the
    // start of the edit.
    if (focused_ || !AcceptsInput()) return;
    focused_ = true;
    before_ = text_;
    SetCaretPosition(Utf16Length(text_));
    blinkStart_ = static_cast<float>(Time::Unscaled());
    EnsureMarks();
    ShowMarks();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event is raised, so a handler that deactivates the field again does not
    // raise onEndEdit twice.
    focused_ = false;
    anchor_ = focus_;
    ShowMarks();
    onEndEdit(text_);
}

void InputField::OnSelect(BaseEventData& event) {
    Selectable::OnSelect(event);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& event) {
    Selectable::OnDeselect(event);
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    // Still selected after Return or Escape, it takes the focus again.
    ActivateInputField();
    // Activation puts the caret at the end of the text, so the pressed position has to be set
    // after it.
    SetCaretPosition(PositionAt(event.position, event.PressEventCamera()));
    blinkStart_ = static_cast<float>(Time::Unscaled());
}

void InputField::OnBeginDrag(PointerEventData& event) {
    OnDrag(event);
}

void InputField::OnDrag(PointerEventData& event) {
    if (!focused_ || !Accepts(event)) return;
    // Just the focus moves; the anchor stays where the press put it, and the text between them is
    // selected.
    SetSelectionFocusPosition(PositionAt(event.position, event.PressEventCamera()));
}

void InputField::OnUpdateSelected(BaseEventData& event) {
    if (!focused_) return;
    // While it has the focus, the keys edit rather than move, submit or cancel.
    event.used = true;
    // Goes through a copy and checks the focus before each event, because a handler run by one
    // event may take the focus away.
    for (const InputEvent& input : std::vector(Input::Events())) {
        if (!focused_) return;
        if (input.kind == InputEvent::Kind::Text) Type(input.text);
        // False means that Return or Escape ended the edit, and the remaining events are not typed
        // into the field.
        if (input.kind == InputEvent::Kind::KeyDown && !HandleKey(input)) return;
    }
    if (marks_ && caretBlinkRate > 0) {
        // The rate is in blinks per second: at 2 a cycle lasts half a second, and the caret shows
        // for its first quarter second. Edits and moves reset the start, so the caret is visible
        // right after them.
        const double phase = (Time::Unscaled() - blinkStart_) * caretBlinkRate;
        const bool shown = phase - std::floor(phase) < 0.5;
        auto& marks = static_cast<InputFieldMarks&>(*marks_);
        // Rebuilds the mesh just when the caret changes, not on each update.
        if (marks.caretShown != shown) {
            marks.caretShown = shown;
            marks.SetVerticesDirty();
        }
    }
}

void InputField::Type(std::string_view typed) {
    const std::u16string units = ToUtf16(typed);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A pair stands or falls together, so that no half of one is ever stored.
        const std::size_t length =
            IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]) ? 2 : 1;
        std::u16string accepted;
        for (std::size_t k = 0; k < length; ++k) {
            char16_t unit = units[i + k];
            const std::string text = text_;
            // The text changes only when the whole character has been accepted, so the second half
            // of a pair is offered one position further on, with a text that lacks the first half.
            const int caret = focus_ + static_cast<int>(accepted.size());
            // Each validator gets what the one before it returned, and 0 rejects the unit. The
            // copy lets a validator change the list while it runs.
            for (const OnValidateInput& validator : std::vector(validators_)) {
                if (unit == 0) break;
                unit = validator(text, caret, unit);
            }
            if (unit == 0) break;
            accepted += unit;
        }
        // Stands before the checks, so that a rejected pair is skipped whole and its second half
        // is not tried alone.
        i += length - 1;
        if (accepted.size() != length) continue;
        // Drops a lone half of a pair, whether it was typed or came from a validator.
        if (length == 1 && (IsHighSurrogate(accepted[0]) || IsLowSurrogate(accepted[0]))) continue;
        // Drops control characters except the tab, so typed text brings in no line breaks.
        if (accepted[0] < 0x20 && accepted[0] != '\t') continue;
        Insert(accepted);
    }
}

void InputField::Insert(std::u16string_view units) {
    std::u16string text = ToUtf16(text_);
    const int from = std::min(anchor_, focus_);
    const int to = std::max(anchor_, focus_);
    // What does not fit is refused, not cut: at a limit of 5, a full text with 2 units selected
    // takes a pair, since 5 - 2 + 2 is 5, but with nothing selected it takes no further unit. As
    // Type inserts character by character, a longer input fills the room that is left.
    if (characterLimit_ > 0 && CountOf(text) - (to - from) + CountOf(units) > characterLimit_) return;
    text.replace(from, to - from, units);
    text_ = FromUtf16(text);
    anchor_ = focus_ = from + CountOf(units);
    Edited();
}

void InputField::Erase(int from, int to) {
    std::u16string text = ToUtf16(text_);
    // Backspace at the start asks for -1 to 0 and Delete at the end for one unit past it; both
    // shrink to an empty range, which returns below without an event.
    from = std::clamp(from, 0, CountOf(text));
    to = std::clamp(to, from, CountOf(text));
    // Never half of a pair.
    if (from > 0 && from < CountOf(text) && IsLowSurrogate(text[from])) --from;
    // With a pair at 3 and 4, Backspace from 5 asks for 4 to 5 and erases 3 to 5; Delete at 3 asks
    // for 3 to 4 and erases the same.
    if (to < CountOf(text) && IsLowSurrogate(text[to])) ++to;
    if (from == to) return;
    text.erase(from, to - from);
    text_ = FromUtf16(text);
    anchor_ = focus_ = from;
    Edited();
}

void InputField::Edited() {
    blinkStart_ = static_cast<float>(Time::Unscaled());
    Show();
    onValueChanged(text_);
}

bool InputField::HandleKey(const InputEvent& input) {
    // Shift and Control come from the current key state, not from the event.
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    const int length = Utf16Length(text_);
    const bool selection = anchor_ != focus_;
    switch (input.key) {
        case KeyCode::Backspace:
            Erase(selection ? std::min(anchor_, focus_) : focus_ - 1, selection ? std::max(anchor_, focus_) : focus_);
            return true;
        case KeyCode::Delete:
            Erase(selection ? std::min(anchor_, focus_) : focus_, selection ? std::max(anchor_, focus_) : focus_ + 1);
            return true;
        // Without Shift, an arrow first collapses the selection to its side: with 2 to 6 selected,
        // left goes to 2 and right to 6.
        case KeyCode::LeftArrow: Move(!shift && selection ? std::min(anchor_, focus_) : focus_ - 1, shift); return true;
        case KeyCode::RightArrow:
            Move(!shift && selection ? std::max(anchor_, focus_) : focus_ + 1, shift);
            return true;
        case KeyCode::Home: Move(0, shift); return true;
        case KeyCode::End: Move(length, shift); return true;
        case KeyCode::Return: {
            // A held Return submits once; its repeats are swallowed and leave the focus where it
            // is.
            if (input.isRepeat) return true;
            // The handlers may change the text or hide the field; what was submitted is what stood there.
            const std::string submitted = text_;
            onSubmit(submitted);
            DeactivateInputField();
            return false;
        }
        case KeyCode::Escape:
            if (input.isRepeat) return true;
            // Raises onValueChanged only when the text had changed; onEndEdit then follows with
            // the restored text.
            Apply(before_, true);
            DeactivateInputField();
            return false;
        default:
            if (control && input.key == KeyCode{'a'}) SelectAll();
            return true;
    }
}

void InputField::Move(int position, bool extend) {
    // With a pair at 3 and 4, right from 3 asks for 4 and lands on 5, and left from 5 asks for 4
    // and lands on 3.
    std::u16string text = ToUtf16(text_);
    position = Clamped(position);
    // Steps over a pair as one character.
    if (position > 0 && position < CountOf(text) && IsLowSurrogate(text[position]))
        position += position > focus_ ? 1 : -1;
    focus_ = position;
    if (!extend) anchor_ = focus_;
    blinkStart_ = static_cast<float>(Time::Unscaled());
    ShowMarks();
}

int InputField::Clamped(int position) const {
    return std::clamp(position, 0, Utf16Length(text_));
}

void InputField::Apply(std::string text, bool notify) {
    if (characterLimit_ > 0 && Utf16Length(text) > characterLimit_) text = Utf16Substring(text, 0, characterLimit_);
    // Assigning the same text leaves the caret and the selection in place; another text puts the
    // caret at its end, as the old positions may lie beyond it.
    if (text == text_) return;
    text_ = std::move(text);
    anchor_ = focus_ = Utf16Length(text_);
    Show();
    if (notify) onValueChanged(text_);
}

int InputField::PositionAt(Vector2 screenPoint, const Ref<Camera>& camera) const {
    if (!textComponent_) return focus_;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *textComponent_->GetRectTransform(), screenPoint, camera);
    // A point that misses the plane leaves the focus where it was.
    if (!local) return focus_;
    int best = drawEnd_;
    for (int position = drawStart_; position < drawEnd_; ++position) {
        const Vector2 at = CaretLocation(position);
        const Vector2 next = CaretLocation(position + 1);
        const bool sameLine = next.y == at.y;
        if (local->y < at.y - LineHeight()) continue;
        if (local->y > at.y && position > 0) continue;
        // The middle of a character divides it: with carets at 10 and 20, a point at 14 gives the
        // position before it and one at 16 goes on to the next.
        if (local->x < (sameLine ? (at.x + next.x) / 2 : at.x)) return position;
        best = sameLine ? position + 1 : best;
        if (!sameLine) return position + 1;
    }
    return best;
}

Vector2 InputField::CaretLocation(int position) const {
    if (!textComponent_) return {};
    // Turns a position in the whole text into one in the shown slice: with the slice starting at
    // 5, position 8 becomes 3. Positions outside it fall on its nearer edge, so a selection that
    // reaches out of view ends there.
    position = std::clamp(position, drawStart_, drawEnd_) - drawStart_;
    TextGenerator& generator = Generated(*textComponent_);
    const float pixels = textComponent_->PixelsPerUnit();
    const std::span<const UICharInfo> characters = generator.Characters();
    // With nothing laid out, the caret stands at the top left corner of the rectangle.
    if (characters.empty()) {
        const Rect rect = textComponent_->GetRectTransform()->GetRect();
        return {rect.x, rect.y + rect.height};
    }
    if (position < CountOf(characters)) return characters[position].cursorPos / pixels;
    // Behind the last character there is no further entry, so its width is added to its own
    // location.
    const UICharInfo& last = characters.back();
    return (last.cursorPos + Vector2(last.charWidth, 0)) / pixels;
}

float InputField::LineHeight() const {
    if (!textComponent_) return 0;
    TextGenerator& generator = Generated(*textComponent_);
    const std::span<const UILineInfo> lines = generator.Lines();
    if (!lines.empty()) return lines.front().height / textComponent_->PixelsPerUnit();
    // Without a line to measure, the height is estimated from the font size: 20 gives 24.
    return static_cast<float>(textComponent_->FontSize()) * 1.2f;
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // The focus is dropped directly, so disabling the field raises no onEndEdit, unlike
    // DeactivateInputField.
    focused_ = false;
    anchor_ = focus_;
    ShowMarks();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    focused_ = false;
}

void InputField::Show() {
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
    ShowMarks();
}

void InputField::Scroll() {
    const std::u16string units = ToUtf16(text_);
    const int length = CountOf(units);
    const int previous = drawStart_;
    // The whole text is the default, and stays so when the text wraps or fits.
    drawStart_ = 0;
    drawEnd_ = length;
    if (!textComponent_) return;
    if (textComponent_->HorizontalOverflow() == HorizontalWrapMode::Overflow && length > 0) {
        const Rect rect = textComponent_->GetRectTransform()->GetRect();
        // The whole text is measured by a separate generator, because the component's own holds
        // just the slice it shows.
        measure_.Populate(text_, textComponent_->GetGenerationSettings(rect.Size()));
        const std::span<const UICharInfo> characters = measure_.Characters();
        const float pixels = textComponent_->PixelsPerUnit();
        // Where the pen stands before each unit, and after the last.
        const auto x = [&](int position) {
            if (position < CountOf(characters)) return characters[position].cursorPos.x / pixels;
            return (characters.back().cursorPos.x + characters.back().charWidth) / pixels;
        };
        const float room = rect.width;
        // The small tolerance keeps rounding from scrolling a text that exactly fits.
        if (!characters.empty() && x(length) - x(0) > room + 0.01f) {
            // Starts from the previous slice, so the text stands still as long as the caret stays
            // within it. A caret further left becomes the new start.
            int start = std::clamp(previous, 0, length);
            if (focus_ < start) start = focus_;
            int end = start;
            while (end < length && x(end + 1) - x(start) <= room) ++end;
            // With units 10 wide and room for 50, a slice from 0 ends at 5; a caret at 7 moves the
            // end to 7 and the start up to 2.
            if (focus_ > end) {
                end = focus_;
                while (start < end && x(end) - x(start) > room) ++start;
            }
            // At the end of the text, as much of it shows as fits.
            if (end == length) {
                while (start > 0 && x(length) - x(start - 1) <= room) --start;
            }
            // Never half of a pair.
            if (start > 0 && start < length && IsLowSurrogate(units[start])) ++start;
            // Both edges move inwards, so the slice still fits; the larger of the two is then
            // taken as the end in case they have crossed.
            if (end > 0 && end < length && IsLowSurrogate(units[end])) --end;
            drawStart_ = start;
            drawEnd_ = std::max(end, start);
        }
    }
    const bool whole = drawStart_ == 0 && drawEnd_ == length;
    textComponent_->SetText(whole ? text_ : FromUtf16(units.substr(drawStart_, drawEnd_ - drawStart_)));
}

void InputField::ShowMarks() {
    // Each caret move may scroll the text, and the slice has to be settled before the marks are
    // drawn, as their places are counted from its start.
    Scroll();
    if (marks_) marks_->SetVerticesDirty();
}

void InputField::EnsureMarks() {
    if (marks_ || !textComponent_) return;
    // A caret object already under the text is taken over when it belongs to this field or to
    // none, so that no second one is added; one that belongs to another field is left alone.
    for (const Ref<InputFieldMarks>& found : textComponent_->GetComponentsInChildren<InputFieldMarks>(true)) {
        if (found->field == this || !found->field) {
            found->field = this;
            marks_ = found;
            return;
        }
    }
    const Ref<GameObject> object = GameObject::Create("Caret", textComponent_->GetTransform());
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // The same area and pivot as the text give the marks the same local space, so caret locations
    // need no conversion.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets({}, {});
    rect->SetPivot(textComponent_->GetRectTransform()->Pivot());
    const Ref<InputFieldMarks> marks = object->AddComponent<InputFieldMarks>();
    // The marks stretch over the whole text and are not to be hit by the pointer in its place.
    marks->raycastTarget = false;
    marks->field = this;
    marks_ = marks;
}

}  // namespace qz::engine
