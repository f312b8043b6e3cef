#pragma once

#include "runtime/Exception.h"

namespace qz::engine {

/// A damaged package or a mistake in a source file. The message begins with the place.
QZ_EXCEPTION(ContentException, InvalidDataException)

/// Runs `work`, and puts `place` in front of whatever goes wrong in it.
decltype(auto) Locating(const std::string& place, auto&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ContentException(place + ": " + error.what());
    }
}

}  // namespace qz::engine
