/*
 * Wraps PCRE2: the constructor compiles a pattern once, and Find runs it from a byte offset and
 * copies the groups out of PCRE2's match data. FindAll repeats Find, moving the offset past each
 * match, and both forms of Replace are built on FindAll. Matches own their text, so they outlive
 * the searched string.
 */
#include "runtime/text/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "runtime/Numeric.h"
#include "runtime/ScopeExit.h"

namespace qz {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so a real empty string stands in for it.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

const Regex::Capture& Regex::Match::Group(int number) const {
    return At(groups, number);
}

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // With PCRE2_MATCH_INVALID_UTF, broken bytes in the searched text match nothing instead of
    // failing the whole search.
    pcre2_code* code = pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                                     &error, &offset, nullptr);
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw ArgumentException("Bad pattern \"" + std::string(pattern) + "\": " + reinterpret_cast<char*>(message));
    }
    // Copies of a Regex share this code. The deleter must be given here, since a shared_ptr<void>
    // cannot know how to free it.
    code_.reset(code, pcre2_code_free);
    // Where this fails the interpreter serves.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
}

std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t start) const {
    const auto* code = static_cast<const pcre2_code*>(code_.get());
    // Match data is made per call because a search writes to it, while the compiled code is only
    // read.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    const ScopeExit release([data] { pcre2_match_data_free(data); });
    int result = pcre2_match(code, Units(text), text.size(), start, 0, data, nullptr);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT) {
        result = pcre2_match(code, Units(text), text.size(), start, PCRE2_NO_JIT, data, nullptr);
    }
    // Negative covers both "no match" and errors, such as an exceeded match limit or a start
    // beyond the text.
    if (result < 0) return std::nullopt;

    Match match;
    // Sized for all groups of the pattern, though `result` is only one more than the highest group
    // that took part. Later groups keep success == false, as do unset ones in between.
    match.groups.resize(pcre2_get_ovector_count(data));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data);
    for (int group = 0; group < result; ++group, bounds += 2) {
        if (bounds[0] == PCRE2_UNSET) continue;
        match.groups[group] = {true, bounds[0], std::string(text.substr(bounds[0], bounds[1] - bounds[0]))};
    }
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    std::size_t start = 0;
    while (auto match = Find(text, start)) {
        start = match->Group().End();
        // After an empty match the search goes on from the next whole character.
        if (match->Group().value.empty()) {
            // Without this step the same empty match would be found forever. Before "é" (C3 A9)
            // start moves by 2, past the continuation byte. At the end of the text it becomes size
            // + 1, which Find answers with none, ending the loop.
            do ++start;
            while (start < text.size() && (text[start] & 0xC0) == 0x80);
        }
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, const Delegate<std::string(const Match&)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        // Copies the gap before the match, then its replacement. For "x*" and "-", "ab" has empty
        // matches at 0, 1 and 2 and becomes "-a-b-".
        result.append(text.substr(copied, match.Group().index - copied)).append(replacement(match));
        copied = match.Group().End();
    }
    return result.append(text.substr(copied));
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // The text goes in literally; "$1" is not expanded.
    return Replace(text, [replacement](const Match&) { return std::string(replacement); });
}

}  // namespace qz
