/*
 * Parses shader text into a ShaderSource, one line at a time. A line starting with @ is a
 * directive that sets a value, opens a pass or picks the string that later code lines are appended
 * to. The parser carries the unfinished source and that string's pointer from line to line, so
 * order matters: pass settings and stages go to the pass opened last. Checks on the shader as a
 * whole wait until the last line has been read.
 */
#include "engine/render/shading/ShaderSource.h"

#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

using Words = std::span<const std::string>;

// Matches the reflected name exactly, case included. The names gathered on the way serve only the
// error, which by then lists them all.
template <class Enum>
Enum Choice(const std::string& word) {
    std::vector<std::string> names;
    for (const Type::EnumEntry& entry : TypeOf<Enum>().EnumEntries()) {
        if (entry.name == word) return static_cast<Enum>(entry.value);
        names.push_back(entry.name);
    }
    throw FormatException(Format("\"{0}\" is not one of {1}", word, Join(", ", names)));
}

// Returns the words it checked, so that it can wrap an argument. The error names the first surplus
// word: with most = 1 and the words "a b", that is words[1], "b".
Words Expect(Words words, int least, int most) {
    if (CountOf(words) < least) throw FormatException("a value is missing");
    if (CountOf(words) > most) throw FormatException(Format("\"{0}\" is one value too many", words[most]));
    return words;
}

const std::string& Only(Words words) {
    return Expect(words, 1, 1)[0];
}

class Parser {
public:
    void ReadLine(const std::string& line, int number) {
        const std::string trimmed = Trim(line);
        if (trimmed.starts_with('@')) {
            // Without a comment, find returns npos and substr keeps the whole line. The line
            // starts with @, so at least one word is left for words[0].
            const std::string directive = Replace(trimmed.substr(0, trimmed.find("//")), "\t", " ");
            const std::vector<std::string> words = Split(directive, " ", SplitOptions::DropEmpty);
            // Any directive closes the open section, so code after a line such as @cull is refused
            // until another section is opened.
            code_ = nullptr;
            ReadDirective(words[0], Words(words).subspan(1));
            // The compiler then reports the lines of the file.
            if (code_) *code_ += Format("#line {0}\n", number + 1);
        } else if (code_) {
            *code_ += line + "\n";
        } else if (!trimmed.empty() && !trimmed.starts_with("//")) {
            throw FormatException("code must follow @common, @vertex or @fragment");
        }
    }

    // Call it once, after the last line: it moves the source out of the parser.
    ShaderSource Finish() {
        if (source_.name.empty()) throw FormatException("The shader has no @shader line");
        if (source_.passes.empty()) throw FormatException("The shader has no @pass");
        for (int pass = 0; pass < CountOf(source_.passes); ++pass) {
            if (source_.passes[pass].fragment.empty()) throw FormatException(Format("Pass {0} has no @fragment", pass));
        }
        return std::move(source_);
    }

private:
    // A @texture line stores a null texture, which records the name as a texture property without
    // giving it an image.
    void ReadDirective(const std::string& directive, Words values) {
        if (directive == "@shader")
            source_.name = Join(" ", {values.begin(), values.end()});
        else if (directive == "@queue")
            source_.queue = Parse<int>(Only(values));
        else if (directive == "@tag")
            ReadTag(Expect(values, 2, 2));
        else if (directive == "@property")
            ReadProperty(Expect(values, 2, 5));
        else if (directive == "@texture")
            source_.defaults.Set(Only(values), std::shared_ptr<Texture>());
        else if (directive == "@common")
            code_ = &source_.common;
        else if (directive == "@pass")
            BeginPass(Parse<int>(Only(values)));
        else if (directive == "@blend")
            Pass().blend = Choice<BlendMode>(Only(values));
        else if (directive == "@depthTest")
            Pass().depthTest = Choice<Comparison>(Only(values));
        else if (directive == "@depthWrite")
            Pass().writesDepth = Parse<bool>(Only(values));
        else if (directive == "@cull")
            Pass().cull = Choice<CullMode>(Only(values));
        else if (directive == "@colorMask")
            ReadColorMask(Only(values));
        else if (directive == "@stencil")
            ReadStencil(Expect(values, 2, 3));
        else if (directive == "@vertex")
            code_ = &Pass().vertex;
        else if (directive == "@fragment")
            code_ = &Pass().fragment;
        else
            throw FormatException(directive + " is not a directive");
    }

    void ReadTag(Words values) { source_.tags[values[0]] = values[1]; }

    // The name takes values[0], so number i lands in component i - 1: "_Color 1 0 0 1" sets x and
    // w to 1.
    void ReadProperty(Words values) {
        Vector4 value;
        for (int i = 1; i < CountOf(values); ++i) value[i - 1] = Parse<float>(values[i]);
        source_.defaults.Set(values[0], value);
    }

    // Numbers must run 0, 1, 2 in file order. Growing the vector may move earlier passes, which
    // would leave a pointer to their code dangling; ReadLine has already cleared code_ by now.
    void BeginPass(int number) {
        if (number != CountOf(source_.passes))
            throw FormatException(Format("the next pass is {0}", source_.passes.size()));
        source_.passes.emplace_back();
    }

    void ReadColorMask(const std::string& channels) {
        if (channels != "0" && channels.find_first_not_of("RGBA") != std::string::npos) {
            throw FormatException("a colour mask is 0 or letters of RGBA");
        }
        // "RG" gives true, true, false, false; "0" holds none of the letters and so turns all four
        // channels off.
        Pass().colorMask = {Contains(channels, "R"), Contains(channels, "G"), Contains(channels, "B"),
                            Contains(channels, "A")};
    }

    void ReadStencil(Words values) {
        ShaderPass& pass = Pass();
        pass.stencilTest = Choice<Comparison>(values[0]);
        // A second value that parses as a number is the reference itself; any other word names the
        // material property that supplies it.
        if (const std::optional<int> number = TryParse<int>(values[1]))
            pass.stencilReference = *number;
        else
            pass.stencilProperty = values[1];
        if (values.size() > 2) pass.stencilOperation = Choice<StencilOperation>(values[2]);
    }

    ShaderPass& Pass() {
        if (source_.passes.empty()) throw FormatException("this must follow a @pass");
        return source_.passes.back();
    }

    ShaderSource source_;
    /// Where lines of GLSL go now.
    std::string* code_ = nullptr;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    Parser parser;
    for (int number = 1; const std::string& line : SplitLines(DecodeUtf8(text))) {
        try {
            parser.ReadLine(line, number);
        } catch (const FormatException& error) {
            throw FormatException(Format("Line {0}: {1}", number, error.Message()));
        }
        ++number;
    }
    return parser.Finish();
}

}  // namespace qz::engine
