#include "fuzz/FuzzSupport.h"

#include <sys/mman.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "frame/ui/stage/BaseStage.h"
#include "tests/support/UiTest.h"

namespace qz::fuzz {

File MemoryFile(ByteView bytes, const char* name) {
    File file = File::FromDescriptor(memfd_create(name, MFD_CLOEXEC), name);
    file.Write(bytes);
    return file;
}

namespace {

// Made once and never destroyed: libFuzzer ends the process at any point, and the engine's shut-down is not what is
// being tried here.
test::Sandbox* sandbox = nullptr;

}  // namespace

test::Sandbox& Engine() {
    if (!sandbox) sandbox = new test::Sandbox();
    return *sandbox;
}

const Ref<SystemManager>& System() {
    static const Ref<SystemManager> system = [] {
        const Ref<SystemManager> started = test::StartUi(Engine());
        if (!started) throw InvalidOperationException("The framework did not start");
        return started;
    }();
    return system;
}

const Ref<engine::Transform>& Stage() {
    static const Ref<engine::Transform> stage = [] {
        test::Sandbox& engine = Engine();
        System();
        const Ref<BaseStage> entered = test::EnterStage(engine, TypeOf<test::EmptyStage>());
        if (!entered) throw InvalidOperationException("The empty stage did not enter");
        return entered->UIList;
    }();
    return stage;
}

void RunToEnd(Routine routine) {
    System()->StartCoroutine(routine);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!routine.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "A routine did not end within 10 s\n");
            std::abort();
        }
        std::this_thread::yield();
        Engine().Step();
    }
}

void ForgetLogs() {
    if (sandbox) sandbox->logs.clear();
}

}  // namespace qz::fuzz

// Millions of inputs would fill the terminal with what they log; a sandbox still keeps what the last one logged.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qz::engine::Console::SetEcho(false);
    return 0;
}
