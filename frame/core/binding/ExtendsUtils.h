#pragma once

#include "engine/ui/controls/Button.h"

namespace qz {

class QZBehaviour;
class UIButtonScale;

/// The game's click sound, and ways of listening to a button that play it.
class ExtendsUtils {
public:
    /// All three are set by the game code; the framework plays only the first.
    static inline Action onClickSoundCallback;
    static inline Action showDialogSound;
    static inline Action disposeDialogSound;

    /// Adds one listener, which plays the sound that is set at the time of the click and then runs the action.
    static void AddSoundClick(Event<>& click, Action action);
    /// The same for a button. Gives its UIButtonScale, which with `isScale` is added when it has none.
    static Ref<UIButtonScale> AddSoundUIClick(const Ref<engine::Button>& btn, Action action, bool isScale = true);
    /// The same, and each click disables the button for the interval. Should the view go first, it stays disabled.
    static void AddAntiFrequentClick(const Ref<engine::Button>& btn, Action action, const Ref<QZBehaviour>& behaviour,
                                     bool isScale = true, float intervalSeconds = 2);
};

}  // namespace qz
