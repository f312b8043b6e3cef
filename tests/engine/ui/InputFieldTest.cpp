/*
 * Types, taps and presses keys on an input field and a dropdown made from authored JSON, then
 * checks text, caret, focus, events and the part of the text that shows. Positions in the text are
 * counted in UTF-16 units, while the text itself is held as UTF-8. The dropdown's fixture builds
 * on that of the field and so shares its screen, background and log. In that log "=" marks a
 * changed text and "#" a chosen index.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "runtime/text/Format.h"
#include "tests/engine/ui/PointerFixture.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;

/// A field of 200 by 40 at (20, 240) with a placeholder, over a background that takes taps; a screen of 400 by 300.
class InputFields : public PointerFixture {
protected:
    InputFields() {
        // Comes before the objects, so that they are made on a canvas of the final size.
        Screen::Get().SetResolution(400, 300);
        AddBox(canvas, "#202020", {0, 0, 400, 300});
        // The label and the placeholder share one area, 5 in from each side. "Done" starts
        // inactive and is switched on by the authored onEndEdit call, so its state tells whether
        // that call ran.
        field = MakeObject(R"({"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "anchoredPosition": [20, 240], "sizeDelta": [200, 40]},
            "Image": {"color": "white"},
            "InputField": {"textComponent": "Label", "placeholder": "Hint", "caretBlinkRate": 0,
                           "onEndEdit": [{"target": "Done", "method": "SetActive", "argument": true}]},
            "children": {
                "Label": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [5, 5],
                          "offsetMax": [-5, -5]}, "Text": {"fontSize": 20, "color": "black"}},
                "Hint": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [5, 5],
                         "offsetMax": [-5, -5]}, "Text": {"fontSize": 20, "text": "Name", "color": "gray"}},
                "Done": {"active": false}}})",
                           canvas->GetTransform())
                    ->GetComponent<InputField>();
        field->onValueChanged += [this](const std::string& text) { Note("=" + text); };
        // Lets the field start up, which shows the placeholder, before a test touches it.
        Step();
    }

    Ref<GameObject> Done() const { return field->GetTransform()->Find("Done")->GetGameObject(); }

    Ref<InputField> field;
};

TEST_F(InputFields, TypeAtTheCaretThroughEveryValidator) {
    EXPECT_TRUE(field->Placeholder()->IsActiveAndEnabled());
    user.Tap(field);
    EXPECT_TRUE(field->IsFocused());
    // Each validator sees the text before the unit and may change it; any refusal wins.
    field->AddValidator([](const std::string&, int, char16_t c) -> char16_t { return c == 'x' ? 0 : c; });
    field->AddValidator([](const std::string&, int, char16_t c) -> char16_t { return c == 'q' ? u'Q' : c; });
    // The x is refused, which leaves the text as it was and reports nothing. The q arrives as Q,
    // and the report already has the changed letter.
    user.TypeText("axqb");
    EXPECT_EQ(field->GetText(), "aQb");
    EXPECT_EQ(Heard(), "=a =aQ =aQb");
    EXPECT_FALSE(field->Placeholder()->IsActiveAndEnabled());

    user.HitKey(KeyCode::Home);
    user.HitKey(KeyCode::RightArrow);
    // The character takes three bytes but a single unit, so the caret moves from 1 to 2.
    user.TypeText("中");
    EXPECT_EQ(field->GetText(), "a中Qb");
    EXPECT_EQ(field->CaretPosition(), 2);
    // Backspace takes the character before the caret and Delete the Q after it, which leaves the
    // caret between a and b.
    user.HitKey(KeyCode::Backspace);
    user.HitKey(KeyCode::Delete);
    EXPECT_EQ(field->GetText(), "ab");

    // A typed text replaces the selection, whichever way it runs.
    field->SetSelectionAnchorPosition(2);
    // The focus lies before the anchor, as after selecting from right to left.
    field->SetSelectionFocusPosition(0);
    user.TypeText("yz");
    EXPECT_EQ(field->GetText(), "yz");
    Heard();

    // A character beyond the basic plane is two units that stand or fall together.
    user.TypeText("😀");
    EXPECT_EQ(field->GetText(), "yz😀");
    // Two units were added to the two that were there. One Backspace then removes both, as half a
    // pair would be no valid text.
    EXPECT_EQ(field->CaretPosition(), 4);
    user.HitKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "yz");
    // Refuses the second half alone. The first half, already accepted, must go as well, and the
    // "!" that follows must still get in.
    field->AddValidator([](const std::string&, int, char16_t c) -> char16_t { return c == 0xDE00 ? 0 : c; });
    user.TypeText("😀!");
    EXPECT_EQ(field->GetText(), "yz!");
    // The refused character adds no entry, not even for a half that was in the text for a moment.
    EXPECT_EQ(Heard(), "=yz😀 =yz =yz!");
}

TEST_F(InputFields, KeepTheLimitAndGiveTheFocusUpOnReturnEscapeOrATapElsewhere) {
    // Only Return submits; every way of giving the focus up ends the edit.
    field->onSubmit += [this](const std::string& text) { Note("submit " + text); };
    field->onEndEdit += [this](const std::string& text) { Note("end " + text); };
    field->SetCharacterLimit(4);
    user.Tap(field);
    // The units beyond the limit are dropped one by one; those before them stay.
    user.TypeText("abcdef");
    EXPECT_EQ(field->GetText(), "abcd");
    Heard();
    user.HitKey(KeyCode::Return);
    // The submit is reported first, while the end of the edit follows for the same text.
    EXPECT_EQ(Heard(), "submit abcd end abcd");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(Done()->ActiveSelf());
    // Without the focus, typing must not reach the field.
    user.TypeText("z");
    EXPECT_EQ(field->GetText(), "abcd");

    user.Tap(field);
    user.HitKey(KeyCode::Backspace);
    // Escape brings back the text from when the field got the focus. That is a change of its own,
    // so "=abcd" is reported before the end of the edit.
    user.HitKey(KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "abcd");
    EXPECT_FALSE(field->IsFocused());

    user.Tap(field);
    EXPECT_TRUE(field->IsFocused());
    // This point is on the background, outside the field, which spans 20 to 220 across and 240 to
    // 280 upwards.
    user.Tap({300, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Heard(), "=abc =abcd end abcd end abcd");
    // Hidden, it keeps no focus.
    user.Tap(field);
    field->GetGameObject()->SetActive(false);
    field->GetGameObject()->SetActive(true);
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFields, PutTheCaretWhereTheyAreTappedAndDrawIt) {
    field->SetText("hello");
    // The tap falls on the middle of the field, to the right of the short text, so the caret goes
    // to the end.
    user.Tap(field);
    EXPECT_EQ(field->CaretPosition(), 5);
    // The caret's location is in the label's own space. It goes through world space to the screen,
    // with no camera, since the canvas is an overlay.
    const Vector2 left = RectTransformUtility::WorldToScreenPoint(
        nullptr, field->TextComponent()->GetTransform()->TransformPoint({field->CaretLocation(1), 0}));
    // One pixel right of the boundary after the h is still nearest to that boundary, so the caret
    // must land at 1.
    user.Tap({left.x + 1, 260});
    EXPECT_EQ(field->CaretPosition(), 1);
    user.TypeText("_");
    EXPECT_EQ(field->GetText(), "h_ello");

    // The caret is a dark bar in the white field after the underscore.
    const Vector2 caret = RectTransformUtility::WorldToScreenPoint(
        nullptr, field->TextComponent()->GetTransform()->TransformPoint({field->CaretLocation(2), 0}));
    Step();
    const auto shot = Screenshot();
    int dark = 0;
    for (int y = 0; y < 300; ++y) dark += shot->GetPixel(Truncate(caret.x), y).r < 0x60 ? 1 : 0;
    EXPECT_GE(dark, 15);
    field->SelectAll();
    // The selection runs from the start to the end of the six characters, with the focus at the
    // end.
    EXPECT_EQ(field->SelectionAnchorPosition(), 0);
    EXPECT_EQ(field->SelectionFocusPosition(), 6);
}

TEST_F(InputFields, ShowTheStretchOfALongTextAroundTheCaret) {
    // The text must stay on one line and run past the label; wrapped, it would have no hidden
    // stretch to scroll to.
    field->TextComponent()->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    user.Tap(field);
    std::string typed;
    // Gives 40 characters in groups of nine letters and a space. They are plain ASCII, so units
    // and bytes agree and the positions from the field can be used with substr below.
    for (int i = 0; i < 40; ++i) typed += i % 10 == 9 ? ' ' : static_cast<char>('a' + i % 10);
    user.TypeText(typed);
    const auto label = field->TextComponent();
    // Tells whether the label's mesh stays within its area across, give or take 2 units for glyphs
    // that reach over their advance. The text may overflow, so the field alone keeps it inside by
    // handing over a shorter stretch.
    const auto inkInside = [&] {
        Canvas::ForceUpdateCanvases();
        const float right = label->GetRect().Max().x + 2;
        for (const Vertex& vertex : label->GetCanvasRenderer()->Vertices()) {
            if (vertex.position.x > right || vertex.position.x < label->GetRect().x - 2) return false;
        }
        return true;
    };
    // The end of the text shows, with the caret after it at the right edge.
    EXPECT_EQ(field->GetText(), typed);
    EXPECT_GT(field->DrawStart(), 0);
    EXPECT_EQ(field->DrawEnd(), 40);
    // The label gets just the part that shows, while the field keeps the whole text.
    EXPECT_EQ(label->GetText(), typed.substr(field->DrawStart()));
    EXPECT_TRUE(inkInside());
    EXPECT_LE(field->CaretLocation(40).x, label->GetRect().Max().x + 0.5f);

    // Home brings the start back into view; the caret stands at the left edge.
    user.HitKey(KeyCode::Home);
    EXPECT_EQ(field->DrawStart(), 0);
    EXPECT_LT(field->DrawEnd(), 40);
    EXPECT_EQ(label->GetText(), typed.substr(0, field->DrawEnd()));
    EXPECT_TRUE(inkInside());
    // A tap picks the unit under it in the stretch that shows.
    user.HitKey(KeyCode::End);
    // The stretch no longer starts at 0, so the tap must give a position in the whole text: start
    // + 3, not 3.
    const int start = field->DrawStart();
    const Vector2 at = RectTransformUtility::WorldToScreenPoint(
        nullptr, label->GetTransform()->TransformPoint({field->CaretLocation(start + 3), 0}));
    user.Tap({at.x + 1, 260});
    EXPECT_EQ(field->CaretPosition(), start + 3);

    // Erased until it fits, the whole text shows again.
    for (int i = 0; i < 40; ++i) user.HitKey(KeyCode::Backspace);
    // The tap above left the caret inside the text, so the first round erased just what was before
    // it. This goes to the end for the rest; the surplus strokes find nothing to erase and must do
    // no harm.
    user.HitKey(KeyCode::End);
    for (int i = 0; i < 40; ++i) user.HitKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "");
    user.TypeText("short");
    // The start of the stretch must go back to 0; left where it was, it would hide the new text.
    EXPECT_EQ(field->DrawStart(), 0);
    EXPECT_EQ(label->GetText(), "short");
}

/// A dropdown of three colours at (20, 180) whose list opens below it.
class Dropdowns : public InputFields {
protected:
    Dropdowns() {
        // The parts are given by path from the dropdown. The template's single item is the pattern
        // for the entries, each at its preferred height of 30, and the value 1 chooses "Green".
        dropdown = MakeObject(R"({"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "anchoredPosition": [20, 180], "sizeDelta": [200, 40]},
            "Image": {"color": "white"},
            "Dropdown": {"template": "Template", "captionText": "Caption", "itemText": "Template/Item/Label",
                         "options": [{"text": "Red"}, {"text": "Green"}, {"text": "Blue"}], "value": 1},
            "children": {
                "Caption": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            "Text": {"fontSize": 20, "color": "black"}},
                "Template": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                             "sizeDelta": [0, 120]}, "Image": {"color": "#c0c0c0"},
                    "VerticalLayoutGroup": {"childControlHeight": true, "childForceExpandHeight": false},
                    "children": {"Item": {"RectTransform": {}, "LayoutElement": {"preferredHeight": 30},
                        "Image": {"color": "#e0e000"}, "Toggle": {},
                        "children": {"Label": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                            "sizeDelta": [0, 0]}, "Text": {"fontSize": 20, "color": "black"}}}}}}}})",
                              canvas->GetTransform())
                       ->GetComponent<Dropdown>();
        dropdown->onValueChanged += [this](int value) { Note(Format("#{0}", value)); };
        Step();
    }

    Ref<Dropdown> dropdown;
};

TEST_F(Dropdowns, OpenTheirListAndChooseAnItem) {
    EXPECT_EQ(dropdown->captionText->GetText(), "Green");
    // The template itself stays hidden; what opens is a list of its own, named "Dropdown List".
    EXPECT_FALSE(dropdown->templateRect->GetGameObject()->ActiveSelf());
    user.Tap(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    const Ref<Transform> list = dropdown->GetTransform()->Find("Dropdown List");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->GetGameObject()->ActiveInHierarchy());
    // One more child than there are options. The entries start at child 1, so the option with
    // index 1 is child 2, and its toggle is on because it is the current value.
    ASSERT_EQ(list->ChildCount(), 4);
    EXPECT_EQ(list->GetChild(2)->Name(), "Item 1: Green");
    EXPECT_TRUE(list->GetChild(2)->GetGameObject()->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(list->GetChild(3)->GetGameObject()->GetComponentInChildren<Text>()->GetText(), "Blue");

    // The list draws over everything and takes the tap on its last item.
    user.Tap(list->GetChild(3)->GetGameObject());
    EXPECT_EQ(Heard(), "#2");
    EXPECT_EQ(dropdown->captionText->GetText(), "Blue");
    // The list goes away with the next step, not within the tap itself.
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(dropdown->GetTransform()->Find("Dropdown List"));

    // A tap beside the open list closes it without a choice, and Return opens it again.
    user.Tap(dropdown);
    user.Tap({350, 50});
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    // The dropdown is still selected after the tap beside the list, so the key reaches it.
    user.HitKey(KeyCode::Return);
    EXPECT_TRUE(dropdown->IsExpanded());
    user.HitKey(KeyCode::Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Neither way of closing the list reports a value.
    EXPECT_EQ(Heard(), "");
}

TEST_F(Dropdowns, OpenUpwardsWhereTheListHasNoRoomBelow) {
    // Gives the heights of the list's lower and upper edge, from its lower left and upper right
    // corner.
    const auto bottomOf = [&] {
        const auto corners = dropdown->GetTransform()->Find("Dropdown List")->AsRect()->WorldCorners();
        return std::pair{corners[0].y, corners[2].y};
    };
    // 180 above the bottom, the list of 120 fits below.
    user.Tap(dropdown);
    // The list hangs from the lower edge of the dropdown at 180 and ends at 180 - 120.
    EXPECT_EQ(bottomOf(), (std::pair{60.f, 180.f}));
    user.HitKey(KeyCode::Escape);
    // 40 above it, it opens above the dropdown instead; its items still choose.
    dropdown->GetRectTransform()->SetAnchoredPosition({20, 40});
    user.Tap(dropdown);
    // The dropdown now spans 40 to 80. The list needs 120 and has 40 below but 300 - 80 = 220
    // above, so it stands on the upper edge and ends at 200.
    EXPECT_EQ(bottomOf(), (std::pair{80.f, 200.f}));
    const Ref<Transform> list = dropdown->GetTransform()->Find("Dropdown List");
    // Child 1 is the first option, index 0.
    user.Tap(list->GetChild(1)->GetGameObject());
    EXPECT_EQ(Heard(), "#0");
    // With no more room above than below, it stays below.
    Screen::Get().SetResolution(400, 150);
    // The screen is 150 high and the dropdown spans 60 to 100, which leaves 60 below and 50 above.
    // Neither is enough for 120, so the list keeps to the side below and runs off the screen, down
    // to -60.
    dropdown->GetRectTransform()->SetAnchoredPosition({20, 60});
    Step();
    user.Tap(dropdown);
    EXPECT_EQ(bottomOf(), (std::pair{-60.f, 60.f}));
}

}  // namespace
}  // namespace qz::test
