#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"

namespace qz {

/// One link of a HyperText.
class HyperTextInfo {
public:
    /// The smallest distance to a rectangle from which the point lies less than `border` outside on every side: the
    /// sum of how far it lies outside on each side. The largest float when there is none.
    float Distance(engine::Vector2 point, float border) const;

    /// "param", "url" or "msg".
    std::string key;
    std::string value;
    engine::Color color;
    /// Both are the position of the link's markup in the source, plus `Off`.
    int startIndex = 0;
    int index = 0;
    /// Of the shown text, in UTF-16 units.
    int length = 0;
    /// In the text's local space, one for each line of the shown text.
    std::vector<engine::Rect> rectList;
};

/// A text whose link tags, <u><a click=1 url=ADDRESS>shown</a></u> with a key of param, url or msg, show as coloured
/// links. A press on a link highlights it, and a release while it is still highlighted reports it: a message link to
/// `NotifyMsg`, an address to `NotifyUrl` or else to the platform's browser. Drags go on to `Scroll`.
class HyperText : public engine::Text,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
    QZ_TYPE(HyperText, engine::Text, "QZFrame.HyperText", engine::IPointerDownHandler, engine::IPointerUpHandler,
            engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler)

public:
    static void Describe(TypeBuilder<HyperText>& type);

    /// The link pattern, on one line of the text.
    static const char* const s_Regex;

    static std::string GetColorStr(engine::Color color);
    /// Gives the link colour for any text.
    static engine::Color ParseColorStr(std::string_view text);
    /// Red, green and blue multiplied by the factor; alpha kept.
    static engine::Color TintColor(engine::Color color, float factor);

    /// The markup.
    const std::string& GetText() const override { return Text; }
    void SetText(std::string text) override;

    void UpdateContent();
    void SetFocus(bool focused);

    const std::vector<HyperTextInfo>& Links() const { return _infoList; }
    /// The text as displayed: the links as colour tags, the pressed one darker while it is highlighted.
    const std::string& ShownText() const { return engine::Text::GetText(); }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    Delegate<void(const std::string&)> NotifyMsg;
    Delegate<void(const std::string&)> NotifyUrl;
    /// The markup source; written through SetText.
    std::string Text;
    /// Carried, not used.
    engine::Color Highlight = engine::Color::White();
    engine::Color PressDown = engine::Color::White();
    /// How far outside a link's rectangles, in local units, a press still hits it.
    float Border = 10;
    /// Carried: no underline is drawn.
    bool Underline = true;
    Ref<engine::ScrollRect> Scroll;
    int Off = 10;
    /// Only for the log.
    int show = 20;

protected:
    void Awake() override;
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    /// Where a link's shown text stands in the displayed text.
    struct Shown {
        /// The byte of its colour's first digit.
        std::size_t colorByte;
        /// Its first UTF-16 unit.
        int start;
    };

    std::optional<engine::Vector2> LocalPoint(engine::Vector2 screenPoint) const;
    /// Shows one of the two texts, keeping `_focused`.
    void Display(const std::string& text);

    std::vector<HyperTextInfo> _infoList;
    std::vector<Shown> shown_;
    /// An index into `_infoList`.
    std::optional<int> _pointDown;
    /// Where, on the text as it lay then, the press was.
    engine::Vector2 _pressPoint{0};
    std::string _originalText;
    std::string _highlightText;
    bool _focused = false;
};

}  // namespace qz
