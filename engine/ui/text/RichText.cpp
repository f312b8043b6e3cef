/*
 * Splits marked-up text into plain UTF-16 units and a record for each of its style, its link and
 * its place in the source. The scan offers each bracketed piece to the parser, which keeps a list
 * of open tags and derives the current style from it. A piece that is refused goes through as
 * ordinary text. Plain text and unit records must grow together, since they are matched by index.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>

#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

constexpr float kLargestSize = 10000;

std::optional<float> ParseLength(std::string_view text) {
    if (text.ends_with('%')) text.remove_suffix(1);
    const std::optional<float> length = TryParse<float>(text);
    // Not-a-number fails both comparisons and is refused like a negative or too large length.
    return length && *length >= 0 && *length <= kLargestSize ? length : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base), style_(base) {}

    void Append(char16_t unit, int source) {
        result.plain.push_back(unit);
        result.units.push_back({source, style_, std::nullopt, link_});
    }

    /// Takes what stands between the brackets, as written; false when that is no tag.
    bool ReadTag(const std::string& written, int source) {
        // Tags match in any case. Offsets found in the lower-case copy are also used on the
        // written form, so lowering must keep the length.
        const std::string tag = ToLower(written);
        if (tag.starts_with("quad ") || tag == "quad/") return ReadQuad(tag, source);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag, written))) return false;
        // Rebuilt from the base through all open tags, because tags may close out of order: after
        // <b><size=20></b> the size is still 20 but the weight is normal.
        style_ = base_;
        link_ = -1;
        for (const Span& span : open_) {
            style_ = {span.size.value_or(style_.size), style_.style | span.style,
                      span.color ? span.color : style_.color};
            if (span.link) link_ = *span.link;
        }
        return true;
    }

    RichText result;

private:
    struct Span {
        std::string name;
        FontStyle style = FontStyle::Normal;
        std::optional<float> size;
        std::optional<Color> color;
        std::optional<int> link;
    };

    bool Open(const std::string& tag, const std::string& written) {
        if (tag.starts_with("a ")) return OpenAnchor(tag, written);
        Span span{tag.substr(0, tag.find('='))};
        // For size="20" the name is size and the value 20; without an equals sign the name is the
        // whole tag.
        const std::string value = Trim(tag.substr(span.name.size()), "=\"' ");
        if (tag == "b") span.style = FontStyle::Bold;
        if (tag == "i") span.style = FontStyle::Italic;
        if (span.name == "size") span.size = ParseLength(value);
        if (span.name == "color") span.color = Color::TryParse(value);
        if (span.name == "link" && tag.size() > span.name.size()) {
            // The identifier keeps its case.
            span.link = CountOf(result.links);
            result.links.push_back(Trim(written.substr(span.name.size()), "=\"' "));
        }
        // A known name with an unusable value, such as <size=big>, sets nothing and so remains
        // text.
        if (span.style == FontStyle::Normal && !span.size && !span.color && !span.link) return false;
        open_.push_back(std::move(span));
        return true;
    }

    /// <a href="address">, a link to the address; an anchor without one is text.
    bool OpenAnchor(const std::string& tag, const std::string& written) {
        const std::size_t href = tag.find("href=");
        if (href == tag.npos || Trim(tag.substr(1, href - 1)) != "") return false;
        const std::string address = Trim(written.substr(href + 5), "\"' ");
        if (address.empty()) return false;
        open_.push_back({"a", FontStyle::Normal, std::nullopt, std::nullopt, CountOf(result.links)});
        result.links.push_back(address);
        return true;
    }

    bool Close(const std::string& name) {
        // Searched from the back, so the innermost open tag of that name closes.
        const auto span = std::ranges::find(open_.rbegin(), open_.rend(), name, &Span::name);
        if (span == open_.rend()) return false;
        open_.erase(std::prev(span.base()));
        return true;
    }

    bool ReadQuad(const std::string& tag, int source) {
        float size = style_.size;
        float proportion = 1;
        for (const std::string& attribute : Split(TrimEnd(tag, "/ "), " ")) {
            // Without an equals sign, npos + 1 wraps to 0 and the whole word is tried as a number,
            // which does no harm to "quad" itself.
            const auto number = ParseLength(attribute.substr(attribute.find('=') + 1));
            if (attribute.starts_with("size=")) size = number.value_or(size);
            if (attribute.starts_with("width=")) proportion = number.value_or(proportion);
        }
        result.plain.push_back(RichText::kQuad);
        // For size=20 width=0.5 the area is 20 high and 10 wide. Bold and italic are not carried
        // over.
        result.units.push_back({source, {.size = size, .color = style_.color}, size * proportion, link_});
        return true;
    }

    TextStyle base_;
    TextStyle style_;
    int link_ = -1;
    std::vector<Span> open_;
};

}  // namespace

RichText RichText::Parse(std::u16string_view written, const TextStyle& base, bool readsTags) {
    Parser parser(base);
    for (int i = 0; i < CountOf(written); ++i) {
        // Another opening bracket before the closing one makes the first plain text: in "a<b<i>"
        // only <i> can be a tag.
        const std::size_t end = readsTags && written[i] == '<' ? written.find_first_of(u"<>", i + 1) : written.npos;
        if (end != written.npos && written[end] == '>' &&
            parser.ReadTag(FromUtf16(written.substr(i + 1, end - i - 1)), i)) {
            i = static_cast<int>(end);
        } else {
            // Only this one unit is taken; what follows a refused bracket is scanned again and may
            // hold a tag.
            parser.Append(written[i], i);
        }
    }
    return std::move(parser.result);
}

}  // namespace qz::engine
