/*
 * Prints by explicit length, because a string view need not end in a null character.
 */
#include "frame/action/node/CCLog.h"

#include <cstdio>

#include "engine/platform/Application.h"
#include "runtime/Numeric.h"

namespace qz {

void CCLog::Log(std::string_view message) {
    if (engine::Application::Get().isDebugBuild) std::fprintf(stderr, "%.*s\n", CountOf(message), message.data());
}

}  // namespace qz
