#pragma once

#include "engine/ui/text/Text.h"
#include "tests/support/UiTest.h"

namespace qz::test {

/// A build of the sample game's code, and what its login screen shows.
struct Build {
    const char* module;
    const char* version;
    const char* background;
    bool showsBackdrop;
};

void PrintTo(const Build& build, std::ostream* out);

inline constexpr Build kBuilds[] = {{"game-v1", "1.0.0", "#1E3A8A", false}, {"game-v2", "1.0.1", "#0F766E", true}};

/// The sample's content and code, packed as the launcher finds them; then the game's code loaded from its bytes.
class SampleGameTest : public UnstartedUiTest {
protected:
    /// Packs the content with that build's code and starts.
    void StartWith(const Build& build);
    /// The events of the loading, until it has ended one way or the other.
    std::vector<std::string> LoadCode();

    static Ref<engine::Text> Label(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::Text>();
    }
};

}  // namespace qz::test
