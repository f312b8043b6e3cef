/*
 * Wraps callbacks so that empty ones are skipped, and runs actions behind a catch-all whose
 * failures all end in one handler that logs and reports them.
 */
#include "frame/core/util/QZCallback.h"

#include "frame/core/log/Log.h"

namespace qz {

Action QZCallback::CreateActionVoid(FunVoid fCallback) {
    return [=] { Call(fCallback); };
}

QZCallback::FunObject QZCallback::CreateAction(FunObject fCallback) {
    return [=](const Value& argument) {
        if (fCallback) fCallback(argument);
    };
}

QZCallback::FunVoid QZCallback::CreateClosuresForOneCall(FunVoid fCallback) {
    // Empties the captured callback before running it, so a repeated call does nothing, even one
    // made from inside the callback.
    return [=]() mutable { Call(std::exchange(fCallback, nullptr)); };
}

void QZCallback::Call(const FunVoid& fCallback) {
    if (fCallback) fCallback();
}

void QZCallback::CallActionWithTryCatch(const Action& action, const FunString& errorcall) {
    try {
        action();
    } catch (...) {
        ReportFailure("", errorcall);
    }
}

void QZCallback::ReportFailure(const std::string& argumentText, const FunString& errorcall) {
    std::string message = "Unknown exception";
    std::string trace;
    try {
        // Rethrows the exception being handled to learn its type. This is valid only while a catch
        // block is active; without one the program terminates.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
        trace = ExceptionTrace(error);
    } catch (...) {
        // Anything else that is thrown has no message.
    }
    Log::Error("[CallActionWithTryCatch] Error:" + message + argumentText + "\nStackTrace:\n" + trace);
    if (errorcall) errorcall(message);
}

}  // namespace qz
