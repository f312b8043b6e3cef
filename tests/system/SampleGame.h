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
    /// Starts the first build with the game server at that loopback port, loads its code and enters its login stage.
    void EnterLoginStage(const std::string& gamePort);

    /// Taps the button and runs frames until the stage of that class has entered.
    [[nodiscard]] bool Reach(const char* button, const char* stageClass);
    /// On the widgets stage: taps the screen's tab and runs frames until its copy shows. Gives the copy.
    Ref<engine::GameObject> Open(const std::string& label);
    /// The copy of the widgets stage's screen of that template that shows, or none.
    static Ref<engine::GameObject> Screen(const std::string& name);

    static Ref<engine::Text> Label(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::Text>();
    }
};

}  // namespace qz::test
