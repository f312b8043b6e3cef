/*
 * Builds input fields and dropdowns from JSON, works them with simulated taps and typing, and
 * checks the resulting text, focus, selection and layout. Each control gets one frame after its
 * creation before a test uses it. Typed text passes through the validators of a field, so most
 * field tests compare what was typed with what was kept. Checks that depend on the font use bounds
 * instead of exact lengths. The last test draws the controls and reads a pixel from the
 * screenshot.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "tests/support/UiTest.h"
#include "widgets/input/fields/DropdownEx.h"
#include "widgets/input/fields/DropdownFixedHeigth.h"
#include "widgets/input/fields/InputFieldCharacterLimitLengthReset.h"
#include "widgets/input/fields/InputFieldEx.h"
#include "widgets/input/fields/InputFiledDelay.h"
#include "widgets/input/fields/TextExtension.h"
#include "widgets/input/fields/UIControlExt.h"

namespace qz {
namespace {

using namespace engine;

/// A field of 240 by 50, `y` above the middle of the screen, of the given class and with more components.
std::string FieldJson(std::string_view type, float y, std::string_view more = "", int limit = 0) {
    // Doubled braces come out of Format as single ones. Text in `more` is placed after the field's
    // own component and has to start with a comma; it adds components to the same object. The
    // label is inset by 8 on each side, so its width is 240 - 16 = 224.
    return Format(R"({{"RectTransform": {{"anchoredPosition": [0, {0}], "sizeDelta": [240, 50]}},
        "Image": {{"color": "white"}}, "{1}": {{"textComponent": "Label", "characterLimit": {2}, "caretBlinkRate": 0}}
        {3},
        "children": {{"Label": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [8, 8],
            "offsetMax": [-8, -8]}}, "Text": {{"fontSize": 24, "color": "black", "horizontalOverflow": "Overflow"}}}}}}}})",
                  y, type, limit, more);
}

/// A dropdown of 240 by 50 at the middle of the screen whose list of 4 options opens below it.
std::string DropdownJson(std::string_view type, std::string_view more = "") {
    // Here `more` lands inside the dropdown component, right after its options, so it sets further
    // fields of the dropdown rather than adding components. It has to start with a comma too.
    return Format(R"({{"RectTransform": {{"anchoredPosition": [0, 0], "sizeDelta": [240, 50]}},
        "Image": {{"color": "#f0f0f0"}},
        "{0}": {{"template": "Template", "captionText": "Caption", "itemText": "Template/Item/Label",
            "options": [{{"text": "Apple"}}, {{"text": "Banana"}}, {{"text": "Cherry"}}, {{"text": "Date"}}]{1}}},
        "children": {{
            "Caption": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 0],
                "offsetMax": [0, 0]}}, "Text": {{"fontSize": 24, "color": "black", "alignment": "MiddleLeft"}}}},
            "Template": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                "sizeDelta": [0, 200]}}, "Image": {{"color": "#8090a0"}},
                "VerticalLayoutGroup": {{"childControlHeight": true, "childForceExpandHeight": false}},
                "children": {{"Item": {{"RectTransform": {{}}, "LayoutElement": {{"preferredHeight": 40}},
                    "Image": {{"color": "#ffe080"}}, "Toggle": {{}},
                    "children": {{"Label": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1],
                        "offsetMin": [10, 0], "offsetMax": [0, 0]}},
                        "Text": {{"fontSize": 24, "color": "black", "alignment": "MiddleLeft"}}}}}}}}}}}}}}}})",
                  type, more);
}

class Fields : public test::UiTest {
protected:
    template <class T = InputField>
    Ref<T> AddField(std::string_view type, float y, std::string_view more = "", int limit = 0) {
        const Ref<T> field = AddToStage(FieldJson(type, y, more, limit))->template GetComponent<T>();
        // Gives the new components a frame before the test touches them.
        Step();
        return field;
    }

    template <class T>
    Ref<T> AddDropdown(std::string_view type, std::string_view more = "") {
        const Ref<T> dropdown = AddToStage(DropdownJson(type, more))->template GetComponent<T>();
        Step();
        return dropdown;
    }

    /// Taps the field and types each text in a frame of its own.
    void TypeInto(const Ref<InputField>& field, std::initializer_list<std::string> texts) {
        // Tapping gives the field the focus, without which the typed text would not reach it.
        user.Tap(field);
        for (const std::string& text : texts) user.TypeText(text);
    }
};

TEST_F(Fields, TheLengthResetReadsTheLimitAsADisplayWidth) {
    const std::string reset = R"(, "InputFieldCharacterLimitLengthReset": {})";
    // The limit of 6 counts a Latin letter as 1 and a Chinese character as 2.
    const auto four = AddField("InputField", 150, reset, 6);
    const auto five = AddField("InputField", 50, reset, 6);
    const auto none = AddField("InputField", -50, reset, 0);
    TypeInto(four, {"abcd", "中", "e"});
    // "abcd" and the Chinese character make 4 + 2 = 6, so the "e" is refused.
    EXPECT_EQ(four->GetText(), "abcd中");
    TypeInto(five, {"abcde", "中", "f", "g"});
    // After five letters the Chinese character would make 7 and is refused, yet "f" still fits as
    // the sixth; "g" does not.
    EXPECT_EQ(five->GetText(), "abcdef");
    TypeInto(none, {"a", "中"});
    // With this component a limit of 0 leaves room for nothing, whereas the plain fields in the
    // other tests have the same 0 and take text freely.
    EXPECT_EQ(none->GetText(), "");

    // A selection made backwards accepts any character, here in place of the selection.
    user.Tap(five);
    // The anchor lies behind the focus, so "ef" is selected from right to left and is what the
    // typed character replaces.
    five->SetSelectionAnchorPosition(6);
    five->SetSelectionFocusPosition(4);
    user.TypeText("中");
    EXPECT_EQ(five->GetText(), "abcd中");

    // Disabled, it takes its validator away.
    EXPECT_EQ(five->Validators().size(), 1u);
    five->GetComponent<InputFieldCharacterLimitLengthReset>()->SetEnabled(false);
    EXPECT_TRUE(five->Validators().empty());
}

TEST_F(Fields, TheLengthResetTakesACharacterBeyondTheBasicPlaneWholeOrNotAtAll) {
    const std::string reset = R"(, "InputFieldCharacterLimitLengthReset": {})";
    const auto fits = AddField("InputField", 100, reset, 6);
    const auto over = AddField("InputField", 0, reset, 6);
    // Each half of the pair counts 2: 2 + 4 fills the limit, 3 + 4 would pass it.
    TypeInto(fits, {"ab", "😀", "c"});
    EXPECT_EQ(fits->GetText(), "ab😀");
    TypeInto(over, {"abc", "😀", "d"});
    // The pair is refused as a whole, with no half left in the text, and the width still stands at
    // 3, so "d" is accepted.
    EXPECT_EQ(over->GetText(), "abcd");
}

TEST_F(Fields, AnExtendedFieldRefusesWhatLiesBeyondTheBasicPlane) {
    const auto field = AddField<InputFieldEx>("InputFieldEx", 0);
    // The last text is one character written as its four UTF-8 bytes; a first byte of F0 or above
    // marks a code point beyond U+FFFF, so it is refused like the first.
    TypeInto(field, {"😀", "中a", "\xF0\x9F\x8E\x89"});
    EXPECT_EQ(field->GetText(), "中a");
}

TEST_F(Fields, ASizeLimitKeepsTheTextToOneLineAndCanBeLifted) {
    const auto field = AddField("InputField", 0);
    const Ref<Text> label = field->TextComponent();
    // The returned validator is the handle by which the limit is removed again further down.
    const auto validator = TextExtension::EnableSizeLimits(field, 0);
    TypeInto(field, {"WWWWWWWWWWWWWWWWWWWW"});
    const int kept = Utf16Length(field->GetText());
    // How many letters fit depends on the font, so the count is only bounded: some were taken, but
    // not all 20.
    EXPECT_GT(kept, 3);
    EXPECT_LT(kept, 20);
    EXPECT_LE(label->PreferredWidth(), label->GetRectTransform()->GetRect().width);

    user.TypeText("😀");
    // The refused character is reported once in the log. That it left nothing in the text shows in
    // the count of kept + 2 below.
    EXPECT_EQ(TakeLogs("Surrogate 字符"), 1);
    // Without the validator the same field takes letters beyond the width of its label.
    field->RemoveValidator(validator);
    user.TypeText("WW");
    EXPECT_EQ(Utf16Length(field->GetText()), kept + 2);

    // Widened, the same field takes more.
    const auto wide = AddField("InputField", 100);
    TextExtension::EnableSizeLimits(wide, 100);
    TypeInto(wide, {"WWWWWWWWWWWWWWWWWWWW"});
    // An allowance of 100 in place of 0 lets more of the same letters in.
    EXPECT_GT(Utf16Length(wide->GetText()), kept);
}

TEST_F(Fields, TextsAreCutToTheirComponentWithAnEllipsis) {
    const auto label = AddField("InputField", 0)->TextComponent();
    // The label is created with Overflow; with Wrap an overlong text would take a second line,
    // which the height check below would notice.
    label->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    EXPECT_EQ(TextExtension::GetTextEndWithEllipsis(*label, "short", "..."), "short");
    const std::string cut =
        TextExtension::GetTextEndWithEllipsis(*label, "a rather long sentence that cannot fit in one line", "...");
    ASSERT_TRUE(cut.ends_with("..."));
    // Without its three dots the result has to be an unchanged beginning of the sentence, no
    // longer than these 22 characters.
    EXPECT_TRUE(std::string("a rather long sentence").starts_with(cut.substr(0, cut.size() - 3)));
    EXPECT_GT(cut.size(), 6u);
    TextExtension::SetTextEndWithEllipsis(*label, "a rather long sentence that cannot fit in one line", "...");
    // The setter writes exactly what the getter computed for the same arguments.
    EXPECT_EQ(label->GetText(), cut);
    // One and a half times the font size leaves room for one line but not for two.
    EXPECT_LE(label->PreferredHeight(), 24 * 1.5f);

    // Where even a character does not fit, the first one (or none) and the ellipsis remain.
    label->GetRectTransform()->SetOffsetMax({-210, -8});
    // The label is now 240 - 8 - 210 = 22 wide, about one letter at size 24, so the font decides
    // which of the two results appears.
    const std::string tiny = TextExtension::GetTextEndWithEllipsis(*label, "WWWWWWWW", "...");
    EXPECT_TRUE(tiny == "W..." || tiny == "...") << tiny;

    // Restores the width of 224 for the checks that follow.
    label->GetRectTransform()->SetOffsetMax({-8, -8});
    EXPECT_EQ(TextExtension::GetTextWithSizeLimit(*label, "fits", 0, "..."), "fits");
    const std::string limited = TextExtension::GetTextWithSizeLimit(*label, std::string(40, 'W'), 0, "..");
    EXPECT_TRUE(limited.ends_with(".."));
    EXPECT_LT(limited.size(), 40u);
    // An ellipsis longer than what is shown stands alone.
    EXPECT_EQ(TextExtension::GetTextWithSizeLimit(*label, std::string(40, 'W'), 0, std::string(30, '.')),
              std::string(30, '.'));
}

TEST_F(Fields, ADelayedFieldGivesTheFocusUpHalfASecondLater) {
    const auto field = AddField<InputFiledDelay>("InputFiledDelay", 0);
    TypeInto(field, {"abc"});
    // This point lies far from the field, so the tap would take the focus away at once from an
    // ordinary field.
    user.Tap({5, 5});
    EXPECT_TRUE(field->IsFocused());
    StepFor(0.4);
    EXPECT_TRUE(field->IsFocused());
    // Together with the 0.4 before it this makes 0.55 seconds, just past the delay.
    StepFor(0.15);
    EXPECT_FALSE(field->IsFocused());

    // Selected again meanwhile, it keeps the focus.
    user.Tap(field);
    user.Tap({5, 5});
    StepFor(0.3);
    user.Tap(field);
    // By now 0.8 seconds have gone by since the tap outside, so a delay that was still running
    // would have ended the focus.
    StepFor(0.5);
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(Fields, AnExtendedDropdownDressesItsItemsAndReportsTheClickedOne) {
    const auto dropdown = AddDropdown<DropdownEx>("DropdownEx");
    std::vector<std::string> dressed;
    std::vector<int> chosen;
    // Called for each item as the list opens. DropdownJson names no image for its items, so the
    // third argument is null and no "i" is recorded. The lambdas refer to local variables, so they
    // must not be called after the test returns.
    dropdown->onDropdownItemRenderCB = [&](const Ref<Toggle>& toggle, const Ref<Text>& text, const Ref<Image>& image) {
        dressed.push_back(text->GetText() + (toggle ? "+" : "-") + (image ? "i" : ""));
    };
    dropdown->onOptionSelecCB = [&](int index) { chosen.push_back(index); };
    user.Tap(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dressed, (std::vector<std::string>{"Apple+", "Banana+", "Cherry+", "Date+"}));
    // The first child of the list is not an option: option i is child i + 1, so child 1 is
    // "Apple".
    user.Tap(dropdown->List()->GetTransform()->GetChild(1)->GetGameObject());
    // "Apple" was already the value, and clicking it is reported all the same; a change of value
    // is not required.
    EXPECT_EQ(chosen, std::vector{0});
    EXPECT_EQ(dropdown->GetValue(), 0);

    user.Tap(dropdown);
    user.Tap(dropdown->List()->GetTransform()->GetChild(3)->GetGameObject());
    EXPECT_EQ(chosen, (std::vector{0, 2}));
    EXPECT_EQ(dropdown->captionText->GetText(), "Cherry");
    dropdown->SetCaptionText("Pick one");
    // The caption is only the text on show; replacing it leaves the chosen option alone.
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_EQ(dropdown->captionText->GetText(), "Pick one");
}

TEST_F(Fields, AFixedHeightDropdownOpensItsListAtThatHeight) {
    // The template is 200 high, so a list of 120 can only come from this field.
    const auto dropdown = AddDropdown<DropdownFixedHeigth>("DropdownFixedHeigth", R"(, "fixedHeigth": 120)");
    EXPECT_EQ(dropdown->fixedHeigth, 120);
    user.Tap(dropdown);
    // The open list is found as a child of the dropdown by this name.
    const Ref<Transform> list = dropdown->GetTransform()->Find("Dropdown List");
    ASSERT_TRUE(list);
    const Rect area = list->GetGameObject()->GetComponent<RectTransform>()->GetRect();
    EXPECT_FLOAT_EQ(area.height, 120);
    // The template is anchored to both sides with no extra width, so the list is as wide as the
    // dropdown.
    EXPECT_FLOAT_EQ(area.width, 240);
    user.HitKey(KeyCode::Escape);
    user.HitKey(KeyCode::Return);
    // The list has been closed with Escape and opened again with Return, and the height holds for
    // this new opening too.
    EXPECT_FLOAT_EQ(dropdown->List()->GetComponent<RectTransform>()->GetRect().height, 120);
}

TEST_F(Fields, StringOptionsAreAppendedAndOthersLeftEmpty) {
    const auto dropdown = AddDropdown<Dropdown>("Dropdown");
    UIControlExt::AddDropDownStringOptions(dropdown, {Value("Elder"), Value(3), Value("Fig")});
    // The four options from the JSON stay in front and the three new ones follow.
    ASSERT_EQ(dropdown->Options().size(), 7u);
    EXPECT_EQ(dropdown->Options()[4].text, "Elder");
    // The number still gets an option, with an empty text, so positions after it match those in
    // the given list.
    EXPECT_EQ(dropdown->Options()[5].text, "");
    EXPECT_EQ(dropdown->Options()[6].text, "Fig");
    // Index 6 is the last appended option, which shows that new options can be chosen like the
    // first ones.
    dropdown->SetValue(6);
    EXPECT_EQ(dropdown->captionText->GetText(), "Fig");
}

TEST_F(Fields, AnOpenDropdownAndAFieldWithTextAreDrawn) {
    const auto field = AddField<InputFieldEx>("InputFieldEx", 150);
    TypeInto(field, {"Hello 世界"});
    const auto dropdown = AddDropdown<DropdownEx>("DropdownEx");
    user.Tap(dropdown);
    // Focused without being selected, the field shows its selection beside the open list.
    field->ActivateInputField();
    // Position 6 is just behind "Hello " with its space, so the selection borders on the two
    // Chinese characters.
    field->SetSelectionAnchorPosition(6);
    // The selection has to be drawn by a frame before the screenshot is taken.
    Step();
    const auto shot = test::Screenshot();
    // The list's items lie below the dropdown, in their own colour.
    const Vector2 item = test::ScreenPoint(dropdown->List()->GetTransform()->GetChild(2)->GetGameObject()).position;
    // The item is 240 wide, so 100 to the right of its centre is still inside it, while the
    // left-aligned label text ends well before.
    const Color32 pixel = shot->GetPixel(Truncate(item.x) + 100, Truncate(item.y));
    // The item's background is #ffe080; its red and green are compared, which already sets it
    // apart from the template's #8090a0.
    EXPECT_EQ(pixel.r, 0xff);
    EXPECT_EQ(pixel.g, 0xe0);
}

}  // namespace
}  // namespace qz
