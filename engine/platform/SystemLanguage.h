#pragma once

namespace qz::engine {

/// The languages that the device can report. Data files use the numbers, so new ones go at the end.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Vietnamese
};

/// What the device's language setting means.
SystemLanguage GetSystemLanguage();

}  // namespace qz::engine
