#pragma once

#include <memory>
#include <string>

namespace qz {

class LangManager;

/// Short texts in the middle of the screen.
class TipsTool {
public:
    /// With `isMultiLang`, `str` is the key of a localised text.
    static void show(std::string str, float seconds, bool isMultiLang = false);

private:
    static std::shared_ptr<LangManager> Texts();
};

}  // namespace qz
