#pragma once

// What the fuzz programs share. Each program defines LLVMFuzzerTestOneInput and hands the bytes to one reader of
// outside data. A refusal that the reader documents (one of its exception types, or a logged error) is a sound answer;
// any other exception escapes, and libFuzzer or the replay driver reports it as a crash.

#include <cstdint>
#include <exception>
#include <string>

#include "engine/scene/Transform.h"
#include "runtime/Exception.h"
#include "runtime/Routine.h"
#include "runtime/io/Bytes.h"
#include "runtime/io/File.h"
#include "tests/support/Sandbox.h"

namespace qz {
class SystemManager;
}

namespace qz::fuzz {

/// The fuzzer's bytes.
inline ByteView Input(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}
inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs the work, taking an exception of one of the `Refusals` types as its answer to bad input.
template <class... Refusals>
void Refusing(auto&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!(dynamic_cast<const Refusals*>(&error) || ...)) throw;
    }
}

/// An unnamed file in memory that holds the bytes, read and written in place.
File MemoryFile(ByteView bytes, const char* name = "input");

/// The engine on a stepped clock, with empty package and data folders, made at the first call and kept until the
/// process ends. Its console lines are forgotten before each input.
test::Sandbox& Engine();
/// The same, with the framework and the shell's interface started and an empty stage entered. The returned
/// transform takes the objects that an input makes.
const Ref<engine::Transform>& Stage();
/// The system manager of the framework that Stage has started.
const Ref<SystemManager>& System();
/// Runs frames until the routine, started on the system manager, is done. A routine that outlasts 10 s of wall time
/// is a hang, and aborts the program.
void RunToEnd(Routine routine);
/// Forgets the console lines that the last input left, so that the sandbox does not grow over a run.
void ForgetLogs();

}  // namespace qz::fuzz
