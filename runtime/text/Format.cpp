/*
 * Fills the placeholders of a format text and writes single values by a pattern. FormatList splits
 * the text at its braces, Placeholder picks the argument and aligns it, and FormatValue chooses by
 * kind. Numbers other than hexadecimal and non-finite ones become a Decimal, a string of decimal
 * digits with a point position, and rounding and layout work on those digits instead of on binary
 * fractions.
 */
#include "runtime/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "runtime/Numeric.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

// Bounds the padding that a format text can ask for, and keeps the negation of a negative
// alignment within int.
constexpr int kMaxAlignment = 1'000'000;
constexpr auto kNotFound = std::string_view::npos;

/// A number as 0.digits × 10^point, so that rounding sees the digits that a person would.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Places outside the stored digits read as zero, which lets callers pad on both sides without
    // checking bounds.
    char DigitAt(int index) const { return index >= 0 && index < CountOf(digits) ? digits[index] : '0'; }

    // Keeps the first `keep` digits and rounds halves away from zero. With 9.96 as "996", point 1
    // and keep 2, the 6 rounds up, both nines are dropped, and the result is "1" with point 2,
    // which is 10.
    void Round(int keep) {
        const bool up = DigitAt(keep) >= '5';
        digits.resize(std::clamp(keep, 0, CountOf(digits)));
        while (!digits.empty() && digits.back() == (up ? '9' : '0')) digits.pop_back();
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        }
        // Clears the sign as well, so -0.001 at two decimals is written "0.00" and not "-0.00".
        if (digits.empty()) *this = {};
    }
};

Decimal ToDecimal(const Value& number) {
    const Type& type = *number.GetType();
    std::string text;
    if (type.GetKind() == Type::Kind::Real) {
        // A 32-bit real is formatted as a float: its shortest text is "0.1", where the widened
        // double would show the digits of its binary error.
        text = type.Bits() == 32 ? fmt::to_string(number.As<float>()) : fmt::to_string(number.As<double>());
    } else {
        text = type.IsSigned() ? fmt::to_string(number.As<std::int64_t>()) : fmt::to_string(number.As<std::uint64_t>());
    }
    const auto exponent = text.find('e');
    Decimal decimal{.negative = text[0] == '-', .digits = text.substr(0, exponent)};
    std::erase(decimal.digits, '-');
    // The sign must be gone and the dot still there when the point is measured. "0.05" gives 1,
    // and dropping the two leading zeros of "005" makes it -1.
    decimal.point = static_cast<int>(std::min(decimal.digits.find('.'), decimal.digits.size()));
    if (exponent != kNotFound) decimal.point += Parse<int>(text.substr(exponent + 1));
    std::erase(decimal.digits, '.');
    const auto zeros = std::min(decimal.digits.find_first_not_of('0'), decimal.digits.size());
    decimal.digits.erase(0, zeros);
    decimal.point -= static_cast<int>(zeros);
    // Keeping every digit changes no value; it strips the zeros at the end and brings zero into
    // its one form.
    decimal.Round(CountOf(decimal.digits));
    return decimal;
}

struct Layout {
    int minWhole = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
};

std::string Fixed(Decimal number, Layout layout, std::string_view prefix = {}) {
    // Rounding comes before the sign and the whole digits are written, since it can clear the one
    // and add to the other.
    number.Round(number.point + layout.maxFraction);
    std::string text = number.negative ? "-" : "";
    text += prefix;
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        // A comma follows the 7th and 4th place from the point, so 1234567 becomes "1,234,567".
        if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
    }
    const int fraction = std::max(CountOf(number.digits) - number.point, layout.minFraction);
    if (fraction > 0) text += '.';
    for (int i = 0; i < fraction; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string General(Decimal number, int precision) {
    const int exponent = number.point - 1;
    // Enough decimals for the numbers that reach Fixed from here, so nothing is rounded a second
    // time.
    const Layout all{.maxFraction = 400};
    // Small exponents stay in plain notation: 0.0001 is written out, while 0.00001 becomes
    // "1E-05".
    if (number.digits.empty() || (exponent > -5 && exponent < precision)) return Fixed(number, all);
    number.point = 1;
    return Fixed(number, all) + fmt::format("E{:+03}", exponent);
}

std::string Picture(const Decimal& number, std::string_view pattern) {
    const auto first = pattern.find_first_of("0#.");
    if (first == kNotFound) return std::string(pattern);
    const auto end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view body = pattern.substr(first, end - first);
    const std::string whole = Replace(body.substr(0, body.find('.')), ",", "");
    const std::string_view fraction = body.find('.') == kNotFound ? "" : body.substr(body.find('.') + 1);
    // The first "0" of the whole part and the last "0" of the fraction set the least digits:
    // "#,##0.0#" asks for at least one whole digit and one decimal, and at most two decimals.
    // Without a "0" in the fraction, npos + 1 wraps to 0.
    const Layout layout{.minWhole = CountOf(whole) - static_cast<int>(std::min(whole.find('0'), whole.size())),
                        .minFraction = static_cast<int>(fraction.rfind('0') + 1),
                        .maxFraction = CountOf(fraction),
                        .grouped = body.find(',') != kNotFound};
    Decimal scaled = number;
    // Moving the point by two places multiplies by 100 without rounding error: 0.25 with "0%"
    // gives "25%".
    if (pattern.find('%') != kNotFound) scaled.point += 2;
    return Fixed(scaled, layout, pattern.substr(0, first)).append(pattern.substr(end));
}

std::string Hexadecimal(const Value& number, int digits, bool upperCase) {
    const Type& type = *number.GetType();
    std::uint64_t bits = type.IsSigned() ? number.As<std::int64_t>() : number.As<std::uint64_t>();
    // Removes the sign extension above the type's own width, so -1 in 8 bits is "ff" and not
    // sixteen digits.
    bits &= ~std::uint64_t{0} >> (64 - type.Bits());
    const std::string text = fmt::format("{:0{}x}", bits, std::max(digits, 1));
    return upperCase ? ToUpper(text) : text;
}

std::string FormatNumber(const Value& value, std::string_view pattern) {
    const bool isReal = value.GetType()->GetKind() == Type::Kind::Real;
    // Infinity and NaN have no digits for ToDecimal to read, so they are answered first, whatever
    // the pattern.
    if (const double real = isReal ? value.As<double>() : 0; !std::isfinite(real)) {
        return std::isnan(real) ? "NaN" : real > 0 ? "Infinity" : "-Infinity";
    }
    Decimal number = ToDecimal(value);
    // Without a pattern this limit only decides when the exponent form starts; no digits are
    // rounded away. The largest unsigned 64-bit number has 20 digits, so integers stay in plain
    // notation.
    const int allDigits = !isReal ? 20 : value.GetType()->Bits() == 32 ? 9 : 15;
    if (pattern.empty()) return General(number, allDigits);

    const char letter = ToUpper(pattern.substr(0, 1))[0];
    // One letter and at most two digits, such as "F2"; anything else is taken as a picture such as
    // "0.00".
    const bool isStandard = letter >= 'A' && letter <= 'Z' && pattern.size() <= 3 &&
                            pattern.find_first_not_of("0123456789", 1) == kNotFound;
    if (!isStandard) return Picture(number, pattern);
    const std::optional<int> digits = TryParse<int>(pattern.substr(1));
    if (letter == 'D' && !isReal) return Fixed(number, {.minWhole = std::max(digits.value_or(1), 1)});
    if (letter == 'X' && !isReal) return Hexadecimal(value, digits.value_or(1), pattern[0] == 'X');
    if (letter == 'F' || letter == 'N')
        return Fixed(number, {1, digits.value_or(2), digits.value_or(2), letter == 'N'});
    if (letter != 'G') throw FormatException(fmt::format("\"{}\" is not a pattern for this number", pattern));
    // A missing count compares as less than 0, so "G" and "G0" keep all digits. "G2" turns 1234.5
    // into "1.2E+03".
    if (digits > 0) number.Round(*digits);
    return General(number, digits > 0 ? *digits : allDigits);
}

std::string Placeholder(std::string_view inside, std::span<const Value> arguments) {
    const auto colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    // The comma is sought only before the colon, so the one in "0:#,##0" stays part of the
    // pattern.
    const auto comma = head.find(',');
    const auto index = TryParse<unsigned>(head.substr(0, comma));
    const auto alignment = comma == kNotFound ? 0 : TryParse<int>(head.substr(comma + 1));
    if (!index || *index >= arguments.size() || !alignment || alignment > kMaxAlignment || alignment < -kMaxAlignment) {
        throw FormatException(fmt::format("The placeholder {{{}}} is malformed or has no argument", inside));
    }
    const std::string text = FormatValue(arguments[*index], colon == kNotFound ? "" : inside.substr(colon + 1));
    // A negative alignment puts the blanks behind the text: "{0,-5}" writes "ab" followed by three
    // blanks.
    return *alignment < 0 ? PadRight(text, -*alignment) : PadLeft(text, *alignment);
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view pattern) {
    if (value.IsNone()) return {};
    const Type::Kind kind = value.GetType()->GetKind();
    // Numbers must be handled before the empty pattern is passed to ToString, because
    // Value::ToString sends them back here and the two would call each other without end.
    if (kind == Type::Kind::Integer || kind == Type::Kind::Real) return FormatNumber(value, pattern);
    if (pattern.empty()) return value.ToString();
    // The number is wrapped again as a signed 64-bit integer, so the number patterns apply to it.
    if (kind == Type::Kind::Enum) return FormatNumber(value.As<std::int64_t>(), pattern);
    return value.GetObject() ? value.GetObject()->ToFormattedString(pattern) : value.ToString();
}

std::string FormatList(std::string_view format, std::span<const Value> arguments) {
    std::string text;
    for (auto brace = format.find_first_of("{}"); brace != kNotFound; brace = format.find_first_of("{}")) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        // A doubled brace stands for one literal brace and must be recognised before a placeholder
        // is looked for.
        if (format.size() > 1 && format[1] == format[0]) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        const auto close = format.find('}');
        // Position 0 means a single closing brace; kNotFound means an opening one that is never
        // closed.
        if (close == 0 || close == kNotFound) throw FormatException("A brace of the format text has no partner");
        // The first closing brace ends the placeholder, so a pattern cannot contain one.
        text += Placeholder(format.substr(1, close - 1), arguments);
        format.remove_prefix(close + 1);
    }
    return text.append(format);
}

}  // namespace qz
