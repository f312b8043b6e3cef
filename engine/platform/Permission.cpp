/*
 * Asks for permissions through JavaBridge and registers handlers that grant them all. An answer
 * travels from the handler through a wrapper into the main thread's queue, and from there to the
 * caller's callback.
 */
#include "engine/platform/Permission.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThread.h"

namespace qz::engine {
namespace {

void GrantEverything() {
    JavaBridge::Register(kJavaPlayerClass, "hasPermission", [](const ValueList&) { return true; });
    JavaBridge::Register(kJavaPlayerClass, "requestPermissions", [](const ValueList& arguments) {
        const auto answer = arguments.at(1).As<Permission::Callback>();
        for (const auto& name : arguments[0].As<std::vector<std::string>>()) answer(name, Permission::Answer::Granted);
        return Value();
    });
}

// Initialising this constant registers the handlers before main starts. A later Register for the
// same method replaces them.
[[maybe_unused]] const bool registered = (GrantEverything(), true);

}  // namespace

bool Permission::IsGranted(const std::string& permission) {
    return JavaBridge::CallStatic<bool>(kJavaPlayerClass, "hasPermission", permission);
}

void Permission::Request(const std::vector<std::string>& permissions, Callback callback) {
    const Callback post = [callback](const std::string& permission, Answer answer) {
        // Captures copies, since the action runs after the handler has returned. Even an immediate
        // answer therefore arrives after Request.
        MainThread::Post([=] { callback(permission, answer); });
    };
    JavaBridge::CallStatic(kJavaPlayerClass, "requestPermissions", permissions, post);
}

}  // namespace qz::engine
