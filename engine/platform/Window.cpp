/*
 * Opens an SDL window for OpenGL ES 3 and turns SDL's events into input events and changes of the
 * application's state. Unless the window is headless, Open hooks Pump into the frame loop, and
 * Pump passes each queued event to Handle. The size travels both ways through `resolution_`: Pump
 * applies a changed screen resolution to the window, while HandleWindowChange writes a user's
 * resize to both `resolution_` and Screen, so that the next Pump finds nothing to do. Positions
 * are flipped on the way in, because SDL counts from the top and Screen from the bottom.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/platform/DisplayConnection.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Immortal.h"
#include "runtime/Numeric.h"

namespace qz::engine {
namespace {

using Kind = InputEvent::Kind;

// Call it straight after the SDL call that failed, since a later failure would replace SDL's error
// text.
[[noreturn]] void Fail(const std::string& what) {
    throw NotSupportedException(what + ": " + SDL_GetError());
}

// Keys that stand for a character keep their number, so KeyCode has to agree with SDL there:
// SDLK_a, 97, becomes KeyCode 97. The other keys carry SDL's scancode bit and need translating.
// One without a counterpart becomes None, which Handle drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    using enum KeyCode;
    static constexpr std::pair<SDL_Keycode, KeyCode> kNamed[] = {
        {SDLK_AC_BACK, Escape},    {SDLK_KP_ENTER, Return},    {SDLK_UP, UpArrow},       {SDLK_DOWN, DownArrow},
        {SDLK_LEFT, LeftArrow},    {SDLK_RIGHT, RightArrow},   {SDLK_HOME, Home},        {SDLK_END, End},
        {SDLK_PAGEUP, PageUp},     {SDLK_PAGEDOWN, PageDown},  {SDLK_LSHIFT, LeftShift}, {SDLK_RSHIFT, RightShift},
        {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl}, {SDLK_LALT, LeftAlt},     {SDLK_RALT, RightAlt}};
    if (!(key & SDLK_SCANCODE_MASK)) return KeyCode{key};
    // Works by offset, F3 being F1 + 2, so KeyCode must keep F1 to F12 consecutive as SDL does.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode{static_cast<int>(F1) + key - SDLK_F1};
    for (const auto& [native, code] : kNamed) {
        if (native == key) return code;
    }
    return None;
}

// SDL counts left, middle, right from 1, whereas here right is 1 and middle is 2, so subtracting
// one would swap them. Further buttons give nothing and go unreported.
std::optional<int> ToButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

bool IsPhone() {
    const Platform platform = Application::Get().platform;
    return platform == Platform::Android || platform == Platform::IOS;
}

// SDL gives a finger's place as fractions of the window from its upper left corner. On a 720 by
// 1280 screen, (0.25, 0.25) becomes (180, 960).
InputEvent ToTouch(Kind kind, const SDL_TouchFingerEvent& touch) {
    return {.kind = kind, .position = Vector2(touch.x, 1 - touch.y) * Screen::Get().Size(), .finger = touch.fingerId};
}

Vector2Int Resolution() {
    return {Screen::Get().Width(), Screen::Get().Height()};
}

}  // namespace

Window& Window::Get() {
    static Immortal<Window> window;
    return *window;
}

void Window::Open() {
    // A failed attempt leaves `window_` null, so a later call tries again. Once it is set, the
    // frame loop's hooks are not added a second time.
    if (window_) return;
    // Named outright, because SDL would otherwise fall back to a window that nobody can see.
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // Leaves SIGINT and SIGTERM to the process; SDL would otherwise turn them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // SDL would otherwise repeat each touch as a mouse event, and Handle would report the same
    // press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus counts as a press too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");

    // These attributes must be set before the window is created, because SDL chooses its pixel
    // format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Remembered so that the first Pump sees no difference and leaves the new window's size alone.
    resolution_ = Resolution();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, resolution_.x,
                               resolution_.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window_) Fail("Cannot open a window");
    // A headless window is never pumped, so its input comes from direct calls to Send alone.
    if (!headless) {
        FrameLoop::On(Phase::Window) += [this] { Pump(); };
        // A resize that waited for the next frame's time would leave the old picture in the resized window.
        FrameLoop::WakesEarly() = [this] { return ResizePending(); };
        // Each look pumps the connection dry, so a wait on it lasts until the display sends something new.
        if (const std::optional<int> descriptor = DisplayConnection::Descriptor(window_)) {
            // The number is copied into the callback, because the optional around it ends with
            // this block.
            FrameLoop::WaitsForWake() = [descriptor = *descriptor](double seconds) {
                DisplayConnection::WaitForInput(descriptor, seconds);
            };
        }
    }
}

// Peeks rather than polls, so that Pump still finds the events. Up to 32 queued window events are
// looked at.
bool Window::ResizePending() const {
    SDL_PumpEvents();
    std::array<SDL_Event, 32> events;
    const int count = SDL_PeepEvents(events.data(), CountOf(events), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    // SDL_PeepEvents returns -1 on an error, which counts here as no events.
    return std::any_of(events.begin(), events.begin() + std::max(count, 0), [](const SDL_Event& event) {
        return event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    });
}

void Window::Send(const InputEvent& event) const {
    RaiseGuarded(inputReceived, event);
}

void Window::CreateContext() {
    Open();
    // SDL makes a new context current on the calling thread, and the swap interval below applies
    // to the current context. Later calls keep the first context.
    if (!context_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("Cannot draw with OpenGL ES 3");
    // The frame loop keeps the pace.
    SDL_GL_SetSwapInterval(0);
}

// Needs an open window. The size is in pixels of the framebuffer, while ToScreen measures the
// window in the units of mouse positions.
Vector2Int Window::DrawableSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// Needs the context from CreateContext to be current on this thread.
void Window::SwapBuffers() const {
    SDL_GL_SwapWindow(window_);
}

void Window::Pump() {
    // Catches a resolution set by the program since the last pump. After a change from 720 by 1280
    // to 1080 by 1920 the window is resized once, and the next pump finds both equal.
    if (resolution_ != Resolution()) {
        resolution_ = Resolution();
        SDL_SetWindowSize(window_, resolution_.x, resolution_.y);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Get().Quit();
        case SDL_APP_LOWMEMORY: return Application::Get().NotifyLowMemory();
        case SDL_WINDOWEVENT: return HandleWindowChange(event);
        case SDL_MOUSEMOTION:
            // `state` is the mask of buttons held during the move, so a drag with the left button
            // is a finger's move and hovering is not.
            if (IsPhone() && (event.motion.state & SDL_BUTTON_LMASK)) {
                return Send({.kind = Kind::TouchMove,
                             .position = ToScreen(event.motion.x, event.motion.y),
                             .finger = kMouseFinger});
            }
            return Send({.kind = Kind::MouseMove, .position = ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (IsPhone() && event.button.button == SDL_BUTTON_LEFT) {
                return Send({.kind = event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp,
                             .position = ToScreen(event.button.x, event.button.y),
                             .finger = kMouseFinger});
            }
            // On a phone the right and middle buttons still get here.
            if (const std::optional<int> button = ToButton(event.button.button)) {
                Send({.kind = event.button.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp,
                      .position = ToScreen(event.button.x, event.button.y),
                      .button = *button});
            }
            return;
        case SDL_MOUSEWHEEL:
            return Send({.kind = Kind::Wheel,
                         .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                         .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return Send(ToTouch(Kind::TouchDown, event.tfinger));
        case SDL_FINGERUP: return Send(ToTouch(Kind::TouchUp, event.tfinger));
        case SDL_FINGERMOTION: return Send(ToTouch(Kind::TouchMove, event.tfinger));
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key down sends further KeyDown events, told apart by `isRepeat`.
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) {
                Send({.kind = event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                      .key = key,
                      .isRepeat = event.key.repeat != 0});
            }
            return;
        // Text comes separately from keys, after the keyboard layout has been applied, so one key
        // press can give both a KeyDown and a Text event.
        case SDL_TEXTINPUT: return Send({.kind = Kind::Text, .text = event.text.text});
    }
}

void Window::HandleWindowChange(const SDL_Event& event) {
    Application& application = Application::Get();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        // A minimized window may come back maximized, so this ends the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
        // Only RESIZED is taken as the user's doing. SDL also sends SIZE_CHANGED after the
        // program's own SDL_SetWindowSize, which must not feed back into the resolution.
        case SDL_WINDOWEVENT_RESIZED:
            // SetResolution throws for a side below 1, hence the lower bound.
            resolution_ = glm::max(Vector2Int(event.window.data1, event.window.data2), 1);
            return Screen::Get().SetResolution(resolution_.x, resolution_.y);
    }
}

// Flips y and scales from window units to screen pixels. In a 360 by 640 window showing a 720 by
// 1280 screen, the mouse at (10, 0) gives (10, 639) times 2, which is (20, 1278).
Vector2 Window::ToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return Vector2(x, size.y - 1 - y) * (Screen::Get().Size() / Vector2(size));
}

}  // namespace qz::engine
