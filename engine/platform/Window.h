#pragma once

#include "engine/platform/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace qz::engine {

/// The program's one window, opened on first need and kept until the process ends. It follows the screen's
/// resolution, and the resolution follows it when the user resizes it. Where the platform is a phone the window
/// stands for its touch screen: the mouse's left button is a finger there (`kMouseFinger`), reported among the
/// touches, while its other buttons, its wheel and its moves without a press stay the mouse's. Main thread only.
class Window {
public:
    static Window& Get();

    /// The platform's number of the finger that the mouse's left button stands for on a phone.
    static constexpr std::int64_t kMouseFinger = -2;

    /// Both are read when the window opens. A headless one needs no display.
    bool headless = true;
    std::string title = "qzframe";

    /// Does nothing when it is open. Throws NotSupportedException when the machine cannot give one.
    void Open();
    bool IsOpen() const { return window_ != nullptr; }

    /// Where all input enters: the window's own at the start of a frame, and a test's at any time.
    void Send(const InputEvent& event) const;
    Event<const InputEvent&> inputReceived;

    /// Opens the window and gives this thread an OpenGL ES 3 context for it, or throws NotSupportedException.
    void CreateContext();
    Vector2Int DrawableSize() const;
    void SwapBuffers() const;

private:
    void Pump();
    /// Whether the user has resized the window since the last pump; the events stay queued for it.
    bool ResizePending() const;
    void Handle(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// The resolution that the window was last fitted to.
    Vector2Int resolution_;
};

}  // namespace qz::engine
