/*
 * Answers calls to Java methods from a table of handlers shared by all threads under one mutex.
 * Register fills the table and Invoke looks a call up, shows it to the recorder and runs the
 * handler on the calling thread. The attachment count is separate for each thread.
 */
#include "engine/platform/JavaBridge.h"

#include <map>

#include "engine/platform/MainThread.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

struct Bridge {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, JavaBridge::Handler> handlers;
    Delegate<void(const JavaBridge::Call&)> recorder;
};

Bridge& State() {
    static Immortal<Bridge> bridge;
    return *bridge;
}

thread_local int attachments = 0;

}  // namespace

void JavaBridge::Register(std::string_view className, std::string_view method, Handler handler) {
    // Slashes become dots here and in Invoke, so "com/a/B" and "com.a.B" reach the same entry.
    const std::scoped_lock lock(State().mutex);
    State().handlers[{Replace(className, "/", "."), std::string(method)}] = std::move(handler);
}

void JavaBridge::SetRecorder(Delegate<void(const Call&)> recorder) {
    const std::scoped_lock lock(State().mutex);
    State().recorder = std::move(recorder);
}

Value JavaBridge::Invoke(std::string_view className, std::string_view method, ValueList arguments) {
    const Call call{Replace(className, "/", "."), std::string(method), std::move(arguments)};
    Bridge& bridge = State();
    std::unique_lock lock(bridge.mutex);
    auto found = bridge.handlers.find({call.className, call.method});
    // A handler for the exact method wins over the one for the whole class.
    if (found == bridge.handlers.end()) found = bridge.handlers.find({call.className, ""});
    const Handler handler = found == bridge.handlers.end() ? nullptr : found->second;
    const auto recorder = bridge.recorder;
    // The handler and recorder were copied under the lock and run without it, so they may call
    // Register or Invoke themselves without a deadlock.
    lock.unlock();

    if (recorder) recorder(call);
    // The recorder has already seen the call, even though nobody answers it.
    if (!handler) throw JavaException("No such method: " + call.className + "." + call.method);
    return handler(call.arguments);
}

void JavaBridge::AttachCurrentThread() {
    ++attachments;
}

void JavaBridge::DetachCurrentThread() {
    // A surplus detach is ignored, so the count never goes below zero.
    if (attachments > 0) --attachments;
}

bool JavaBridge::IsCurrentThreadAttached() {
    return attachments > 0 || MainThread::IsCurrent();
}

}  // namespace qz::engine
