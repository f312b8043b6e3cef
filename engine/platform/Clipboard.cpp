/*
 * Reads and writes text through SDL's clipboard when its video subsystem is running, and otherwise
 * through a string kept in the process.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

std::string& PrivateText() {
    static Immortal<std::string> text;
    return *text;
}

}  // namespace

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return PrivateText();
    // SDL allocates the text; the string is copied from it before the pointer frees it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void Clipboard::SetText(const std::string& text) {
    // Kept even with a window, as Text falls back to it.
    PrivateText() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace qz::engine
