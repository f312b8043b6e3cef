#include "tests/support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>

#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::test {

// The server picks a free display and prints its number; the shell only keeps its warnings apart from that.
VirtualDisplay::VirtualDisplay(int width, int height)
    : size_(width, height),
      server_({"sh", "-c", "exec \"$@\" 2>log", "sh", "Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp",
               "-fbdir", ".", "-screen", "0", Format("{0}x{1}x24", width, height)},
              {.folder = folder_.Path()}) {
    if (!server_.WaitForOutput("\n")) throw IOException("Xvfb did not start: " + ReadTextFile(folder_ / "log"));
    setenv("DISPLAY", (":" + Trim(server_.Output())).c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    server_.Signal(SIGTERM);
    server_.Wait(5);
}

void VirtualDisplay::Do(std::string_view commands) const {
    RunProgram(Split("xdotool " + std::string(commands), " "));
}

void VirtualDisplay::MovePointer(int x, int y) const {
    Do(Format("mousemove {0} {1}", x, size_.y - 1 - y));
}

void VirtualDisplay::Click(int x, int y) const {
    MovePointer(x, y);
    Do("click 1");
}

engine::Color32 VirtualDisplay::Pixel(int x, int y) const {
    // The dump ends with the rows, top first, at four bytes a pixel.
    const File dump(folder_ / "Xvfb_screen0", File::Mode::Read);
    std::array<std::uint8_t, 3> bgr{};
    dump.ReadAt(dump.Size() - 4 * ((y + 1) * size_.x - x), bgr);
    return {bgr[2], bgr[1], bgr[0]};
}

}  // namespace qz::test
