#pragma once

#include <string>

namespace qz::engine {

/// The desktop's clipboard while there is a window, else one private to the process. Main thread only.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace qz::engine
