/*
 * Turns link markup into coloured text and follows a press on a link from touch to release.
 * Setting the text parses it into a list of links and a displayed string; building the mesh then
 * gives the links the rectangles that presses are tested against, so a link can be hit only after
 * a mesh build. The link list and the list of shown positions run in parallel. The plain and the
 * highlighted string have the same length, so positions and rectangles hold for both.
 */
#include "widgets/text/HyperText.h"

#include <limits>

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "runtime/text/Format.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"
#include "widgets/text/InlineMarkup.h"

namespace qz {

using namespace engine;

namespace {

constexpr float kNowhere = std::numeric_limits<float>::max();
constexpr float kPressedTint = 0.7f;

const Regex& LinkPattern() {
    static const Regex pattern(std::string("(?m)") + HyperText::s_Regex);
    return pattern;
}

std::string ColorText(Color color) {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.r, color.g, color.b, color.a);
}

}  // namespace

const char* const HyperText::s_Regex = R"(<u>.+?(click)\s*=(.+?)\s*(param|url|msg)\s*=(.+?)>(.*?)<.+?/u>)";

// With a border of 10 and a rectangle from (0, 0) to (100, 20), the point (104, 23) lies 4 and 3
// outside and gives 7. A point inside gives 0, and one exactly 10 away on a side already misses.
float HyperTextInfo::Distance(Vector2 point, float border) const {
    float nearest = kNowhere;
    for (const Rect& rect : rectList) {
        const Vector2 below = rect.Min() - point;
        const Vector2 above = point - rect.Max();
        if (below.x >= border || below.y >= border || above.x >= border || above.y >= border) continue;
        const Vector2 outside = glm::max(below, Vector2(0)) + glm::max(above, Vector2(0));
        nearest = std::min(nearest, outside.x + outside.y);
    }
    return nearest;
}

void HyperText::Describe(TypeBuilder<HyperText>& type) {
    type.Field("Highlight", &HyperText::Highlight);
    type.Field("PressDown", &HyperText::PressDown);
    type.Field("Border", &HyperText::Border);
    type.Field("Underline", &HyperText::Underline);
    type.Field("Scroll", &HyperText::Scroll);
    type.Field("Off", &HyperText::Off);
    type.Field("show", &HyperText::show);
}

// The result has nine characters whatever the colour, since channels are cut to whole numbers and
// clamped to two hex digits: 0.5 becomes 127, written 7F. OnPointerDown depends on that fixed
// length when it swaps colours.
std::string HyperText::GetColorStr(Color color) {
    std::string text = "#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        text += Format("{0:X2}", Clamp(Truncate<int>(channel * 255), 0, 255));
    }
    return text;
}

Color HyperText::ParseColorStr(std::string_view) {
    return {146 / 255.f, 33 / 255.f, 13 / 255.f, 1};
}

Color HyperText::TintColor(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

void HyperText::SetText(std::string text) {
    Text = std::move(text);
    UpdateContent();
}

void HyperText::Awake() {
    engine::Text::Awake();
    UpdateContent();
}

// Rebuilds everything derived from the markup. The press is dropped along with the list, because
// _pointDown is an index into it.
void HyperText::UpdateContent() {
    _infoList.clear();
    shown_.clear();
    _pointDown.reset();
    _focused = false;
    // Rewrites the member itself, so GetText returns the cleaned markup and the match positions
    // below refer to it.
    Text = Replace(Replace(Text, "<br/>", ""), "\\n", "\n");
    Console::Log("UpdateContent" + std::to_string(Utf16Length(Text)));

    // The displayed text is made in one pass, so that each link knows where its shown text stands in it.
    std::string displayed;
    std::size_t copied = 0;
    int offset = 0;
    for (const Regex::Match& match : LinkPattern().FindAll(Text)) {
        const Regex::Capture& whole = match.Group(0);
        const std::string& shownText = match.Group(5).value;
        HyperTextInfo& info = _infoList.emplace_back();
        info.key = match.Group(3).value;
        info.value = match.Group(4).value;
        info.color = ParseColorStr(info.value);
        // These positions are in the markup; hit testing uses shown_, which counts in the
        // displayed text instead.
        info.startIndex = info.index = InlineMarkup::Utf16Index(Text, whole.index) + Off;
        info.length = Utf16Length(shownText);
        Console::Log(
            Format("key{0}--value{1}--color{2}--startIndex{3}--index{4}--length{5}--match.Groups[5].Value{6}"
                   "---match.Groups[0].Value{7}--offset{8}",
                   info.key, info.value, ColorText(info.color), info.startIndex, info.index, info.length, shownText,
                   whole.value, offset));
        offset += Utf16Length(whole.value) - info.length - show;

        displayed.append(Text, copied, whole.index - copied);
        const std::string open = "<color=" + GetColorStr(info.color) + ">";
        // Bytes locate the colour for replacement, UTF-16 units locate the quads. After five ASCII
        // characters the 17-character opening tag puts the # at byte 12 and the shown text at unit
        // 22.
        shown_.push_back({displayed.size() + open.find('#'), Utf16Length(displayed) + Utf16Length(open)});
        displayed += open + shownText + "</color>";
        copied = whole.End();
    }
    // The rest after the last link, or the whole text when there is no link.
    displayed.append(Text, copied);
    _originalText = displayed;
    Display(_originalText);
}

void HyperText::SetFocus(bool focused) {
    // A drag calls this on every move, so an unchanged focus must not set the text again.
    if (focused == _focused) return;
    _focused = focused;
    Display(focused ? _highlightText : _originalText);
}

void HyperText::Display(const std::string& text) {
    engine::Text::SetText(text);
}

void HyperText::OnPopulateMesh(VertexHelper& mesh) {
    engine::Text::OnPopulateMesh(mesh);
    // The boxes lie over the quads of the shown characters; those cut off at the bottom count as missing.
    const int visible = 4 * CachedTextGenerator().CharacterCountVisible();
    const std::span<const Vertex> vertices = mesh.Vertices().first(std::min(visible, mesh.VertexCount()));
    for (std::size_t i = 0; i < _infoList.size(); ++i) {
        // Four vertices stand for one UTF-16 unit, tags included: a start of 22 and a length of 3
        // cover vertices 88 up to, but not including, 100.
        const int first = 4 * shown_[i].start;
        _infoList[i].rectList =
            InlineMarkup::LineBoxes(vertices, CachedTextGenerator().Lines(), first, first + 4 * _infoList[i].length);
    }
}

std::optional<Vector2> HyperText::LocalPoint(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = GetCanvas();
    const bool overlay = !canvas || canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
    // An overlay canvas lies directly in screen space, so the conversion takes no camera; the
    // other modes need the one that draws the canvas.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetRectTransform(), screenPoint,
                                                                    overlay ? nullptr : canvas->WorldCamera());
}

void HyperText::OnPointerDown(PointerEventData& event) {
    // A second press can arrive before the first is released, and the first link must lose its
    // highlight.
    if (_pointDown && _focused) Display(_originalText);
    _pointDown.reset();
    _focused = false;
    const std::optional<Vector2> point = LocalPoint(event.position);
    if (!point) return;
    _pressPoint = *point;
    float nearest = kNowhere;
    for (int i = 0; i < CountOf(_infoList); ++i) {
        const float distance = _infoList[i].Distance(*point, Border);
        // Strictly smaller, so a miss, which returns kNowhere, is not picked, and of two equally
        // near links the earlier one wins.
        if (distance < nearest) {
            nearest = distance;
            _pointDown = i;
        }
    }
    if (!_pointDown) return;
    const HyperTextInfo& info = _infoList[*_pointDown];
    _highlightText = _originalText;
    // Replaces the colour including its #, without changing the length of the text.
    _highlightText.replace(shown_[*_pointDown].colorByte, GetColorStr(info.color).size(),
                           GetColorStr(TintColor(info.color, kPressedTint)));
    SetFocus(true);
}

void HyperText::OnBeginDrag(PointerEventData& event) {
    if (Scroll) Scroll->OnBeginDrag(event);
}

void HyperText::OnDrag(PointerEventData& event) {
    if (_pointDown) {
        // The finger's way since the press counts, not where the text lies now: a scroll view that the drag moves
        // carries the link along under the finger, which has nonetheless left it.
        const std::optional<Vector2> now = LocalPoint(event.position);
        const std::optional<Vector2> pressed = LocalPoint(event.pressPosition);
        const bool near =
            now && pressed && _infoList[*_pointDown].Distance(_pressPoint + *now - *pressed, Border) < kNowhere;
        // Both points are converted with the transform as it is now, so scrolling cancels out in
        // their difference. Pressed at (50, 10) and moved 30 to the right, the finger is tested at
        // (80, 10). Coming back to the link restores the highlight.
        SetFocus(near);
    }
    if (Scroll) Scroll->OnDrag(event);
}

void HyperText::OnEndDrag(PointerEventData& event) {
    if (Scroll) Scroll->OnEndDrag(event);
}

void HyperText::OnPointerUp(PointerEventData&) {
    // A copy, because a handler that calls SetText clears _infoList and a reference into it would
    // dangle.
    const std::optional<HyperTextInfo> pressed =
        _pointDown && _focused ? std::optional(_infoList[*_pointDown]) : std::nullopt;
    if (pressed) Display(_originalText);
    _pointDown.reset();
    _focused = false;
    if (!pressed) return;
    // The handler may write a new text, so the state is settled before it runs.
    if (pressed->key == "url") {
        // A handler takes the place of the browser. The local copy keeps the delegate alive even
        // if the handler assigns a new one.
        if (const auto notify = NotifyUrl) {
            notify(pressed->value);
        } else {
            Application::Get().OpenURL(pressed->value);
        }
    } else if (pressed->key == "msg") {
        if (const auto notify = NotifyMsg) notify(pressed->value);
    } else {
        Console::Log("click:" + pressed->value);
    }
}

}  // namespace qz
