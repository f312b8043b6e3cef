#include "tests/screens/ScreenChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include "debug/gui/FrameRateView.h"
#include "debug/menu/DebugCanvas.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TrackControl.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/Text.h"
#include "frame/ui/screen/SpecialScreenAdapter.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "widgets/input/pointer/NoBlockPointerHandler.h"

namespace qz::test {
namespace {

using namespace engine;

/// Less than this many pixels of two areas in common is no overlap: neighbours may share an edge.
constexpr float kSlack = 2;
/// Below this contrast between a letter and what lies behind it, a text is hard to read (dark red on slate is 1.4,
/// white on a strong orange 2.2).
constexpr float kLeastContrast = 2;
/// More than this share of the letters of a text behind another let through muddles the one in front.
constexpr float kLeastShowThrough = 0.05f;

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.Min(), b.Min());
    const Vector2 high = glm::min(a.Max(), b.Max());
    if (high.x - low.x <= 0 || high.y - low.y <= 0) return std::nullopt;
    return Rect::FromMinMax(low, high);
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

/// Whether b lies inside a, give or take the two pixels by which a letter may stand out of its box.
bool Inside(const Rect& a, const Rect& b) {
    return b.x >= a.x - 2 && b.y >= a.y - 2 && b.Max().x <= a.Max().x + 2 && b.Max().y <= a.Max().y + 2;
}

std::string PathOf(const Transform& object) {
    std::string path = object.Name();
    for (const Transform* at = object.Parent().Get(); at; at = at->Parent().Get()) path = at->Name() + "/" + path;
    return path;
}

/// The sibling indices from the root down to the object, whose order is the order in which a canvas draws.
std::vector<int> PlaceOf(const Transform& object) {
    std::vector<int> place;
    for (const Transform* at = &object; at; at = at->Parent().Get()) place.push_back(at->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

bool Related(const Transform& a, const Transform& b) {
    return &a == &b || a.IsChildOf(Ref<Transform>(&const_cast<Transform&>(b))) ||
           b.IsChildOf(Ref<Transform>(&const_cast<Transform&>(a)));
}

/// The control that the object is part of, or none.
const Selectable* ControlOf(const Transform& object) {
    for (const Transform* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<Selectable> control = at->GetGameObject()->GetComponent<Selectable>()) return control.Get();
    }
    return nullptr;
}

/// Whether the author of a control put both where they are: parts of one control may overlap.
bool SameControl(const Transform& a, const Transform& b) {
    const Selectable* control = ControlOf(a);
    return control && control == ControlOf(b);
}

Rect ScreenRect() {
    const Screen& screen = Screen::Get();
    return {0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

/// The camera that draws what the canvas holds; none for an overlay.
Ref<Camera> CameraOf(Canvas& canvas) {
    Canvas& root = *canvas.RootCanvas();
    if (root.IsOverlay()) return nullptr;
    return root.GetRenderMode() == RenderMode::WorldSpace ? root.EventCamera() : root.WorldCamera();
}

/// A rectangle of the object's space on the screen.
Rect OnScreen(const Transform& space, const Ref<Camera>& camera, const Rect& local) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2& corner :
         {local.Min(), local.Max(), Vector2(local.x, local.Max().y), Vector2(local.Max().x, local.y)}) {
        const Vector2 point =
            RectTransformUtility::WorldToScreenPoint(camera, space.TransformPoint(Vector3(corner, 0)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

/// Where the masks above the object let it show; the whole plane without any.
Rect ShownPart(const Transform& object, Canvas& canvas, const Ref<Camera>& camera) {
    constexpr float kFar = 1e6f;
    Rect shown{-kFar, -kFar, 2 * kFar, 2 * kFar};
    for (const Transform* at = object.Parent().Get(); at; at = at->Parent().Get()) {
        for (const Ref<MaskBase>& mask : at->GetGameObject()->GetComponents<MaskBase>()) {
            if (!mask->IsActiveAndEnabled()) continue;
            const Rect area = OnScreen(*at, camera, at->GetGameObject()->GetComponent<RectTransform>()->GetRect());
            shown = Intersection(shown, area).value_or(Rect{shown.x, shown.y, 0, 0});
        }
        if (at == canvas.RootCanvas()->GetTransform().Get()) break;
    }
    return shown;
}

/// The part of the graphic's own space that its mesh covers; none for an empty mesh.
std::optional<Rect> InkOf(const Graphic& graphic) {
    const Ref<CanvasRenderer> renderer = graphic.GetCanvasRenderer();
    if (!renderer) return std::nullopt;
    const std::span<const Vertex> vertices = renderer->Vertices();
    const std::span<const std::uint32_t> indices = renderer->Indices();
    std::optional<Rect> ink;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                      c = vertices[indices[i + 2]].position;
        if (std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) < 0.01f) continue;
        const Vector2 low = glm::min(glm::min(Vector2(a), Vector2(b)), Vector2(c));
        const Vector2 high = glm::max(glm::max(Vector2(a), Vector2(b)), Vector2(c));
        ink =
            ink ? Rect::FromMinMax(glm::min(ink->Min(), low), glm::max(ink->Max(), high)) : Rect::FromMinMax(low, high);
    }
    return ink;
}

float Luminance(Color colour) {
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(colour.r) + 0.7152f * channel(colour.g) + 0.0722f * channel(colour.b);
}

float Contrast(Color a, Color b) {
    const float x = Luminance(a) + 0.05f, y = Luminance(b) + 0.05f;
    return std::max(x, y) / std::min(x, y);
}

/// What the canvas groups above an object multiply its alpha by when it is drawn: a stage or a tab page hidden by a
/// group of alpha 0 is not seen, and a half faded one lets what lies under it through.
float GroupAlpha(const Transform& object) {
    float alpha = 1;
    for (const Transform* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->GetGameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
}

/// A graphic as it is drawn now.
struct Drawn {
    Ref<Graphic> graphic;
    Canvas* sorting = nullptr;
    Ref<Camera> camera;
    std::vector<int> place;
    /// Its ink on the screen, cut to what its masks and its camera let show.
    Rect shown;
    float alpha = 0;
    /// Its whole ink on the screen, uncut.
    Rect whole;
};

/// The order in which the canvases draw: those of cameras by the cameras' depth, the overlays after them all; then
/// by sorting layer, sorting order and the time they were shown.
std::tuple<bool, float, int, int, int> CanvasOrder(Canvas& sorting, const Ref<Camera>& camera) {
    return {!camera, camera ? camera->depth : 0.f, sorting.SortingLayer(), sorting.SortingOrder(),
            sorting.RenderOrder()};
}

/// Whether a is drawn before b.
bool DrawnBefore(const Drawn& a, const Drawn& b) {
    if (a.sorting != b.sorting) return CanvasOrder(*a.sorting, a.camera) < CanvasOrder(*b.sorting, b.camera);
    return a.place < b.place;
}

/// A letter of a text as the screen shows it: the middle of its quad, and its first vertex.
struct ShownLetter {
    Vector2 middle;
    const Vertex* vertex;
};

/// The letters of a text that its drawing shows, blanks left out.
std::vector<ShownLetter> ShownLetters(const Text& text, const Drawn& drawn) {
    std::vector<ShownLetter> letters;
    const std::span<const Vertex> vertices = text.GetCanvasRenderer()->Vertices();
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        const Vector3 low = glm::min(vertices[i].position, vertices[i + 2].position);
        const Vector3 high = glm::max(vertices[i].position, vertices[i + 2].position);
        if (high.x - low.x < 0.5f || high.y - low.y < 0.5f) continue;
        const Vector2 middle = OnScreen(*text.GetTransform(), drawn.camera, Rect::FromMinMax(low, high)).Center();
        if (drawn.shown.Contains(middle)) letters.push_back({middle, &vertices[i]});
    }
    return letters;
}

/// A text or a control that a player looks at or touches.
struct Element {
    std::string what;
    Ref<Transform> object;
    Canvas* sorting = nullptr;
    Ref<Camera> camera;
    std::vector<int> place;
    Rect shown;
    /// Inside the view of its camera when it draws into part of the screen, else on the screen.
    Rect room;
    bool isText = false;
};

class Inspection {
public:
    explicit Inspection(std::optional<Rect> notch) : notch_(notch) {
        Collect();
        CheckPlaces();
        CheckOverlaps();
        CheckCovers();
        CheckTexts();
        CheckControlsDrawn();
        CheckControlsNamed();
        CheckBalance();
        CheckScrollCuts();
    }

    std::vector<std::string> faults;

private:
    void Collect() {
        for (const Ref<Canvas>& canvas : GameObject::FindComponents<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) continue;
            const Ref<Camera> camera = CameraOf(*canvas);
            for (Graphic* graphic : canvas->Graphics()) {
                const std::optional<Rect> ink = InkOf(*graphic);
                if (!ink) continue;
                const Ref<Transform>& object = graphic->GetTransform();
                const Rect whole = OnScreen(*object, camera, *ink);
                const std::optional<Rect> shown = Intersection(whole, ShownPart(*object, *canvas, camera));
                const float alpha = graphic->GetColor().a * graphic->GetCanvasRenderer()->Alpha() * GroupAlpha(*object);
                drawnGraphics_.insert(graphic);
                if (!shown || alpha < 0.05f) continue;
                drawn_.push_back({graphic, &canvas->SortingCanvas(), camera, PlaceOf(*object), *shown, alpha, whole});
                if (const auto text = Cast<Text>(Ref<Graphic>(graphic)); text && Area(*shown) > 4) {
                    elements_.push_back(Element{"text \"" + Shorten(text->GetText()) + "\" (" + PathOf(*object) + ")",
                                                object, &canvas->SortingCanvas(), camera, PlaceOf(*object), *shown,
                                                camera ? camera->PixelRect() : ScreenRect(), true});
                }
            }
        }
        for (const Ref<Selectable>& control : GameObject::FindComponents<Selectable>()) {
            if (!control->IsActiveAndEnabled()) continue;
            const Ref<Transform>& object = control->GetTransform();
            // A control shows through a picture of its own or below it; one that draws nothing is a touch area.
            const auto own = std::ranges::find_if(drawn_, [&](const Drawn& drawn) {
                return !Cast<Text>(drawn.graphic) && drawn.graphic->GetTransform()->IsChildOf(object);
            });
            if (own == drawn_.end()) continue;
            const Ref<Canvas> canvas = control->GetComponentInParent<Canvas>();
            if (!canvas) continue;
            const Rect whole = OnScreen(*object, own->camera, control->GetRectTransform()->GetRect());
            const std::optional<Rect> shown = Intersection(whole, ShownPart(*object, *canvas, own->camera));
            if (!shown || Area(*shown) < 4) continue;
            elements_.push_back({"control " + PathOf(*object), object, own->sorting, own->camera, PlaceOf(*object),
                                 *shown, own->camera ? own->camera->PixelRect() : ScreenRect(), false});
        }
    }

    /// The start of a text, on one line.
    static std::string Shorten(std::string_view text) {
        const std::string start = Utf16Length(text) > 24 ? Utf16Substring(text, 0, 24) + "..." : std::string(text);
        return Replace(start, "\n", " ");
    }

    void CheckPlaces() {
        for (const Element& element : elements_) {
            if (!Inside(element.room, element.shown)) {
                faults.push_back(Format("{0} is cut off: it lies at {1}, beyond {2}", element.what,
                                        element.shown.ToString(), element.room.ToString()));
            }
            if (notch_ && Intersection(*notch_, element.shown) && !UnderMasks(*element.object)) {
                faults.push_back(Format("{0} lies under the notch: {1}", element.what, element.shown.ToString()));
            }
        }
    }

    /// A text drawn over a control and inside it is its caption, wherever it stands in the hierarchy.
    static bool IsCaption(const Element& text, const Element& control) {
        return text.isText && !control.isText && text.place > control.place && Inside(control.shown, text.shown);
    }

    static bool UnderMasks(const Transform& object) {
        for (const Transform* at = &object; at; at = at->Parent().Get()) {
            if (at->Name() == "screen_masks") return true;
        }
        return false;
    }

    void CheckOverlaps() {
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            for (std::size_t k = i + 1; k < elements_.size(); ++k) {
                const Element& a = elements_[i];
                const Element& b = elements_[k];
                if (a.sorting != b.sorting || Related(*a.object, *b.object) || SameControl(*a.object, *b.object))
                    continue;
                if (IsCaption(a, b) || IsCaption(b, a)) continue;
                const std::optional<Rect> common = Intersection(a.shown, b.shown);
                if (!common || common->width <= kSlack || common->height <= kSlack) continue;
                faults.push_back(Format("{0} and {1} overlap at {2}", a.what, b.what, common->ToString()));
            }
        }
    }

    /// A later picture of the same canvas over an element hides it, as does the view of a camera that draws later.
    void CheckCovers() {
        for (const Element& element : elements_) {
            for (const Drawn& picture : drawn_) {
                if (picture.sorting != element.sorting || picture.alpha < 0.9f || Cast<Text>(picture.graphic)) continue;
                const Transform& covering = *picture.graphic->GetTransform();
                if (Related(covering, *element.object) || SameControl(covering, *element.object) ||
                    picture.place <= element.place)
                    continue;
                const std::optional<Rect> common = Intersection(picture.shown, element.shown);
                if (!common || common->width <= kSlack || common->height <= kSlack) continue;
                faults.push_back(Format("{0} lies under the picture {1} at {2}", element.what,
                                        PathOf(*picture.graphic->GetTransform()), common->ToString()));
            }
            for (const Ref<Camera>& camera : Camera::All()) {
                if (camera == element.camera || camera->targetTexture || camera->clearMode != ClearMode::Color)
                    continue;
                const Rect view = camera->PixelRect();
                if (Area(view) > 0.98f * Area(ScreenRect())) continue;
                // An overlay canvas is drawn after every camera.
                if (!element.camera || camera->depth <= element.camera->depth) continue;
                const std::optional<Rect> common = Intersection(view, element.shown);
                if (!common || common->width <= kSlack || common->height <= kSlack) continue;
                faults.push_back(Format("{0} lies under the view of the camera {1} at {2}", element.what,
                                        PathOf(*camera->GetTransform()), common->ToString()));
            }
        }
    }

    void CheckTexts() {
        std::map<const Transform*, Ref<InputField>> fields;
        for (const Ref<InputField>& field : GameObject::FindComponents<InputField>()) {
            if (field->IsActiveAndEnabled() && field->TextComponent())
                fields[field->TextComponent()->GetTransform().Get()] = field;
        }
        for (const Drawn& drawn : drawn_) {
            const Ref<Text> text = Cast<Text>(drawn.graphic);
            if (!text) continue;
            const Ref<Transform>& object = text->GetTransform();
            const std::string what = "text \"" + Shorten(text->GetText()) + "\" (" + PathOf(*object) + ")";
            const Rect ink = OnScreen(*object, drawn.camera, *InkOf(*text));
            if (const auto field = fields.find(object.Get()); field != fields.end()) {
                const Rect box = OnScreen(*field->second->GetTransform(), drawn.camera,
                                          field->second->GetRectTransform()->GetRect());
                if (!Inside(box, ink)) {
                    faults.push_back(Format("{0} runs out of its input field: {1} beyond {2}", what, ink.ToString(),
                                            box.ToString()));
                }
                continue;
            }
            CheckReadable(*text, drawn, what);
            CheckShowThrough(*text, drawn, what);
            CheckGround(drawn, what);
            CheckMarkup(*text, what);
            if (text->HorizontalOverflow() != HorizontalWrapMode::Wrap ||
                text->VerticalOverflow() != VerticalWrapMode::Truncate || text->ResizeTextForBestFit())
                continue;
            const Rect box = OnScreen(*object, drawn.camera, text->GetRectTransform()->GetRect());
            if (!Inside(box, ink))
                faults.push_back(
                    Format("{0} runs out of its box: {1} beyond {2}", what, ink.ToString(), box.ToString()));
            // What is cut off past the last line that fits counts unless it is blank.
            const TextGenerator& generator = text->CachedTextGenerator();
            const int visible = generator.CharacterCountVisible();
            const int all = generator.CharacterCount();
            const std::u16string written = ToUtf16(text->GetText());
            const bool blank = CountOf(written) == all && written.find_first_not_of(u" \n\t", visible) == written.npos;
            if (visible < all && !blank)
                faults.push_back(
                    Format("{0} is cut short: its box shows {1} of its {2} characters", what, visible, all));
        }
    }

    /// The letters of a text drawn earlier, in any canvas, that show through what lies behind this one muddle it:
    /// a see-through plate under a label lets what it stands over be read along with the label.
    void CheckShowThrough(const Text& text, const Drawn& drawn, const std::string& what) {
        std::vector<const Drawn*> unders;
        std::vector<const Drawn*> overs;
        for (const Drawn& other : drawn_) {
            if (!Intersection(other.shown, drawn.shown) || !DrawnBefore(other, drawn)) continue;
            const Transform& object = *other.graphic->GetTransform();
            if (!Cast<Text>(other.graphic)) {
                overs.push_back(&other);
            } else if (!Related(object, *text.GetTransform()) && !SameControl(object, *text.GetTransform())) {
                unders.push_back(&other);
            }
        }
        if (unders.empty()) return;
        for (const auto& [middle, vertex] : ShownLetters(text, drawn)) {
            for (const Drawn* under : unders) {
                if (!under->shown.Contains(middle)) continue;
                // How much of it the pictures drawn over it, up to this text, let through.
                float through = under->alpha;
                for (const Drawn* over : overs) {
                    if (over->shown.Contains(middle) && DrawnBefore(*under, *over)) through *= 1 - over->alpha;
                }
                if (through > kLeastShowThrough) {
                    faults.push_back(Format("{0} is hard to read: the text {1} shows through behind it, {2:F0}% of it",
                                            what, PathOf(*under->graphic->GetTransform()), through * 100));
                    return;
                }
            }
        }
    }

    /// The pictures in a scroll view that moves along one axis only are cut by its view along that axis alone:
    /// what its view cuts across the axis no scrolling shows.
    void CheckScrollCuts() {
        for (const Drawn& drawn : drawn_) {
            const Ref<Transform>& object = drawn.graphic->GetTransform();
            for (const Transform* at = object->Parent().Get(); at; at = at->Parent().Get()) {
                const Ref<ScrollRect> scroll = at->GetGameObject()->GetComponent<ScrollRect>();
                if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->content || !object->IsChildOf(scroll->content))
                    continue;
                if (scroll->horizontal == scroll->vertical) break;
                const Ref<RectTransform> view = scroll->ViewRect();
                const Rect area = OnScreen(*view, drawn.camera, view->GetRect());
                const int across = scroll->horizontal ? 1 : 0;
                if (drawn.whole.Min()[across] < area.Min()[across] - 2 ||
                    drawn.whole.Max()[across] > area.Max()[across] + 2) {
                    faults.push_back(Format("{0} is cut off across the scroll view {1}: it lies at {2}, beyond {3}",
                                            PathOf(*object), PathOf(*at), drawn.whole.ToString(), area.ToString()));
                }
                break;
            }
        }
    }

    /// A text stands on one picture: it does not run over the edge of the one behind its middle.
    void CheckGround(const Drawn& text, const std::string& what) {
        const Drawn* ground = PictureBehind(text, text.shown.Center());
        if (ground && !Inside(ground->shown, text.shown)) {
            faults.push_back(Format("{0} runs over the edge of {1}: {2} beyond {3}", what,
                                    PathOf(*ground->graphic->GetTransform()), text.shown.ToString(),
                                    ground->shown.ToString()));
        }
    }

    /// Whether what follows a "<" names a tag of the rich text; anything else in brackets is text.
    static bool IsTagName(std::u16string_view inside) {
        const std::size_t stop = inside.find_first_of(u"= >");
        const std::string name = ToLower(FromUtf16(inside.substr(0, stop)));
        return name == "b" || name == "i" || name == "size" || name == "color" || name == "a" || name == "link" ||
               name == "quad" || name == "material";
    }

    /// The tags of a plain text are not drawn: a drawn "<" that opens a tag shows the markup to the player.
    void CheckMarkup(Text& text, const std::string& what) {
        if (&text.GetType() != &TypeOf<Text>() || !text.SupportRichText()) return;
        const std::u16string written = ToUtf16(text.GetText());
        const std::span<const Vertex> quads = text.CachedTextGenerator().Verts();
        for (std::size_t at = written.find(u'<'); at != written.npos; at = written.find(u'<', at + 1)) {
            const std::size_t end = written.find_first_of(u"<>", at + 1);
            const std::size_t name = at + 1 < written.size() && written[at + 1] == u'/' ? at + 2 : at + 1;
            if (end == written.npos || written[end] != u'>' || name >= end ||
                !IsTagName(written.substr(name, end - name)))
                continue;
            if (4 * at + 3 >= quads.size()) break;
            const Vector3 low = glm::min(quads[4 * at].position, quads[4 * at + 2].position);
            const Vector3 high = glm::max(quads[4 * at].position, quads[4 * at + 2].position);
            if (high.x - low.x < 0.5f || high.y - low.y < 0.5f) continue;
            faults.push_back(Format("{0} shows its markup: {1}", what, FromUtf16(written.substr(at, end + 1 - at))));
            return;
        }
    }

    /// Against the plain picture drawn last behind the middle of each letter.
    void CheckReadable(const Text& text, const Drawn& drawn, const std::string& what) {
        // A shadow's copies of the letters set them off; they are not what is read.
        std::vector<Color32> shadows;
        for (const Ref<Shadow>& shadow : text.GetGameObject()->GetComponents<Shadow>()) {
            if (shadow->IsActiveAndEnabled()) shadows.push_back(Color32(shadow->EffectColor()));
        }
        float worst = std::numeric_limits<float>::max();
        std::string pair;
        for (const auto& [middle, vertex] : ShownLetters(text, drawn)) {
            const std::optional<std::vector<Color>> grounds = PlainColoursBehind(drawn, middle);
            if (!grounds) continue;
            const Color32 ink32 = vertex->color;
            if (std::ranges::find(shadows, ink32) != shadows.end()) continue;
            const Color letter(ink32.r / 255.f, ink32.g / 255.f, ink32.b / 255.f, 1);
            for (const Color& behind : *grounds) {
                const Color ink = Blend(behind, letter, ink32.a / 255.f * drawn.alpha);
                const float contrast = Contrast(ink, behind);
                if (contrast < worst) {
                    worst = contrast;
                    pair = Format("{0} on {1}", ToHex(ink), ToHex(behind));
                }
            }
        }
        if (worst < kLeastContrast)
            faults.push_back(Format("{0} is hard to read: {1}, a contrast of {2:F1}", what, pair, worst));
    }

    static std::string ToHex(Color colour) {
        const auto byte = [](float c) { return static_cast<int>(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); };
        return Format("#{0:X2}{1:X2}{2:X2}", byte(colour.r), byte(colour.g), byte(colour.b));
    }

    /// The colours that the plain pictures drawn before the text, in its canvas, give the point: the last opaque
    /// one with the see-through ones drawn over it. Over nothing opaque, a see-through plate is read over black and
    /// over white, whichever is worse. None when a picture with a texture shows there, whose colours are unknown here.
    std::optional<std::vector<Color>> PlainColoursBehind(const Drawn& text, Vector2 point) const {
        std::vector<const Drawn*> behind;
        for (const Drawn& picture : drawn_) {
            if (picture.sorting != text.sorting || picture.camera != text.camera) continue;
            if (Cast<Text>(picture.graphic) || picture.place >= text.place || !picture.shown.Contains(point)) continue;
            behind.push_back(&picture);
        }
        std::ranges::sort(behind, [](const Drawn* a, const Drawn* b) { return a->place < b->place; });
        const auto opaque = std::ranges::find_if(behind.rbegin(), behind.rend(),
                                                 [](const Drawn* picture) { return picture->alpha >= 0.9f; });
        const auto plain = [](const Drawn& picture) -> std::optional<Color> {
            const auto image = Cast<Image>(picture.graphic);
            if (!image || image->GetSprite()) return std::nullopt;
            // A control tints its picture through the renderer.
            const Color own = image->GetColor(), tint = image->GetCanvasRenderer()->GetColor();
            return Color(own.r * tint.r, own.g * tint.g, own.b * tint.b, 1);
        };
        std::vector<Color> grounds;
        if (opaque != behind.rend()) {
            const std::optional<Color> base = plain(**opaque);
            if (!base) return std::nullopt;
            grounds.push_back(*base);
        } else {
            if (behind.empty()) return std::nullopt;
            grounds = {Color(0, 0, 0, 1), Color(1, 1, 1, 1)};
        }
        for (auto over = opaque.base(); over != behind.end(); ++over) {
            const std::optional<Color> colour = plain(**over);
            if (!colour) return std::nullopt;
            for (Color& ground : grounds) ground = Blend(ground, *colour, (*over)->alpha);
        }
        return grounds;
    }

    static Color Blend(Color under, Color over, float alpha) {
        return Color(under.r + (over.r - under.r) * alpha, under.g + (over.g - under.g) * alpha,
                     under.b + (over.b - under.b) * alpha, 1);
    }

    /// The opaque picture drawn last before the text, in its canvas, under the point.
    const Drawn* PictureBehind(const Drawn& text, Vector2 point) const {
        const Drawn* behind = nullptr;
        for (const Drawn& picture : drawn_) {
            if (picture.sorting != text.sorting || picture.camera != text.camera || picture.alpha < 0.9f) continue;
            if (Cast<Text>(picture.graphic) || picture.place >= text.place || !picture.shown.Contains(point)) continue;
            if (!behind || picture.place > behind->place) behind = &picture;
        }
        return behind;
    }

    /// A control whose picture is on, with a colour, yet draws nothing shows the player an empty place that answers.
    void CheckControlsDrawn() {
        for (const Ref<Selectable>& control : GameObject::FindComponents<Selectable>()) {
            if (!control->IsActiveAndEnabled()) continue;
            const Ref<Graphic> picture = control->TargetGraphic();
            // A touch area's graphic draws nothing by design.
            if (!picture || !(Cast<Image>(picture) || Cast<RawImage>(picture))) continue;
            if (!picture->IsActiveAndEnabled() || picture->GetColor().a < 0.05f) continue;
            if (!drawnGraphics_.contains(picture.Get()) || !InkOf(*picture))
                faults.push_back("control " + PathOf(*control->GetTransform()) + " is on but not drawn");
        }
    }

    /// A control that shows only a picture says what it is: by a text inside it, by one beside it no further off than
    /// half its smaller side, or by one on its row to its left with nothing between them, as a field's label. The
    /// caption of another control names that one only. A bar or a slider shows by its shape what it does.
    void CheckControlsNamed() {
        for (const Element& control : elements_) {
            if (control.isText) continue;
            if (control.object->GetGameObject()->GetComponent<TrackControl>()) continue;
            const Selectable* own = ControlOf(*control.object);
            const auto names = [&](const Element& text) {
                if (!text.isText || text.sorting != control.sorting) return false;
                const Selectable* of = ControlOf(*text.object);
                return !of || of == own;
            };
            const float reach = 0.5f * std::min(control.shown.width, control.shown.height);
            const Rect near =
                Rect::FromMinMax(control.shown.Min() - Vector2(reach), control.shown.Max() + Vector2(reach));
            const auto onItsRow = [&](const Element& other) {
                const float middle = other.shown.Center().y;
                return middle >= control.shown.y && middle <= control.shown.Max().y;
            };
            const auto labels = [&](const Element& text) {
                if (!onItsRow(text) || text.shown.Max().x > control.shown.x + kSlack) return false;
                return std::ranges::none_of(elements_, [&](const Element& other) {
                    return &other != &text && &other != &control && other.sorting == control.sorting &&
                           onItsRow(other) && other.shown.x >= text.shown.Max().x - kSlack &&
                           other.shown.Max().x <= control.shown.x + kSlack;
                });
            };
            const bool named = std::ranges::any_of(elements_, [&](const Element& text) {
                return names(text) && (Intersection(near, text.shown) || labels(text));
            });
            if (!named) faults.push_back(Format("{0} shows a picture and nothing says what it is", control.what));
        }
    }

    /// A screen fills a taller display from top to bottom rather than leaving its lower part empty: the empty band
    /// below what a stage's canvas shows may be larger than the one above it by a sixth of the screen at most.
    /// Backgrounds, overlays and the lists and menus that open over a screen in canvases of their own do not count.
    void CheckBalance() {
        const Rect screen = ScreenRect();
        std::map<Canvas*, std::pair<float, float>> spans;
        for (const Drawn& drawn : drawn_) {
            // The stages' canvases, which a camera draws: not the overlays of tools nor the canvases in the world.
            if (!drawn.sorting->IsRootCanvas() || drawn.sorting->GetRenderMode() != RenderMode::ScreenSpaceCamera)
                continue;
            const std::optional<Rect> seen = Intersection(drawn.shown, screen);
            if (!seen || Area(*seen) > 0.5f * Area(screen)) continue;
            auto [span, added] = spans.try_emplace(drawn.sorting, seen->y, seen->Max().y);
            span->second = {std::min(span->second.first, seen->y), std::max(span->second.second, seen->Max().y)};
        }
        // The view of a camera that draws into part of the screen is part of what the screen shows.
        for (const Ref<Camera>& camera : Camera::All()) {
            const Rect view = camera->PixelRect();
            if (camera->targetTexture || Area(view) > 0.98f * Area(screen)) continue;
            for (auto& [canvas, span] : spans)
                span = {std::min(span.first, view.y), std::max(span.second, view.Max().y)};
        }
        for (const auto& [canvas, span] : spans) {
            const float below = span.first - screen.y;
            const float above = screen.Max().y - span.second;
            if (below - above > screen.height / 6) {
                faults.push_back(
                    Format("{0} leaves the lower part of the screen empty: {1} pixels below what it shows, "
                           "{2} above",
                           PathOf(*canvas->GetTransform()), below, above));
            }
        }
    }

    std::optional<Rect> notch_;
    std::vector<Drawn> drawn_;
    std::set<const Graphic*> drawnGraphics_;
    std::vector<Element> elements_;
};

}  // namespace

std::vector<std::string> FaultsOnScreen(std::optional<Rect> notch) {
    Canvas::ForceUpdateCanvases();
    return Inspection(notch).faults;
}

namespace {

/// The controls of the game, outside the debug menu, that the area of the menu's part covers.
std::vector<std::string> ControlsUnder(const DebugCanvas& menu, const Transform& part) {
    std::vector<std::string> under;
    const Rect partArea = OnScreen(part, nullptr, part.GetGameObject()->GetComponent<RectTransform>()->GetRect());
    for (const Ref<Selectable>& control : GameObject::FindComponents<Selectable>()) {
        if (!control->IsActiveAndEnabled() || !control->IsInteractable() ||
            control->GetTransform()->IsChildOf(menu.GetTransform()))
            continue;
        const Ref<Canvas> canvas = control->GetComponentInParent<Canvas>();
        if (!canvas) continue;
        const Ref<Camera> camera = CameraOf(*canvas);
        const Rect shown = OnScreen(*control->GetTransform(), camera, control->GetRectTransform()->GetRect());
        // What covers the screen, as the blocker behind an open list, is not tapped for itself.
        if (Area(Intersection(shown, ScreenRect()).value_or(Rect{})) > 0.9f * Area(ScreenRect())) continue;
        const std::optional<Rect> common = Intersection(shown, partArea);
        if (common && common->width > kSlack && common->height > kSlack)
            under.push_back(PathOf(*control->GetTransform()));
    }
    return under;
}

/// The game's controls under the piece of each shown debug menu that `piece` names, while it shows.
template <class Piece>
std::vector<std::string> ControlsUnderDebugPiece(Piece DebugCanvas::* piece) {
    Canvas::ForceUpdateCanvases();
    std::vector<std::string> under;
    for (const Ref<DebugCanvas>& menu : GameObject::FindComponents<DebugCanvas>()) {
        const auto& shown = (*menu).*piece;
        if (!shown || !shown->IsActiveAndEnabled()) continue;
        std::ranges::move(ControlsUnder(*menu, *shown->GetTransform()), std::back_inserter(under));
    }
    return under;
}

}  // namespace

std::vector<std::string> ControlsUnderTheDebugSwitch() {
    return ControlsUnderDebugPiece(&DebugCanvas::click_switch);
}

std::vector<std::string> ControlsUnderTheFrameRate() {
    return ControlsUnderDebugPiece(&DebugCanvas::frameRateView);
}

std::optional<Rect> SimulatedNotch() {
    for (const Ref<DebugCanvas>& menu : GameObject::FindComponents<DebugCanvas>()) {
        const Ref<Transform> masks = menu->GetTransform()->Find(SpecialScreenAdapter::node_screen_masks);
        if (!masks) continue;
        for (const Ref<Transform>& mask : masks->Children()) {
            if (!mask->GetGameObject()->ActiveInHierarchy()) continue;
            const Ref<Canvas> canvas = mask->GetGameObject()->GetComponentInParent<Canvas>();
            return OnScreen(*mask, CameraOf(*canvas), mask->GetGameObject()->GetComponent<RectTransform>()->GetRect());
        }
    }
    return std::nullopt;
}

}  // namespace qz::test
