#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Delegate.h"

namespace qz {

/// A compiled Perl-style pattern over UTF-8 text, usable from any thread. Options are written inline: "(?im)".
/// Work per search is bounded, so outside text can neither hang it nor overflow the stack: it is then no match.
class Regex {
public:
    struct Capture {
        bool success = false;
        /// In bytes.
        std::size_t index = 0;
        std::string value;

        std::size_t End() const { return index + value.size(); }
    };

    struct Match {
        /// Group 0 is the whole match.
        const Capture& Group(int number = 0) const;

        std::vector<Capture> groups;
    };

    /// Throws ArgumentException for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// The first match at or after byte `start`.
    std::optional<Match> Find(std::string_view text, std::size_t start = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    /// Replaces every match by what `replacement` gives for it.
    std::string Replace(std::string_view text, const Delegate<std::string(const Match&)>& replacement) const;
    /// Replaces every match by a fixed text.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<void> code_;
};

}  // namespace qz
