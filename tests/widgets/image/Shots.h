#pragma once

#include <cstdlib>
#include <string>

namespace qz::test {

/// Where a screenshot of that name is kept for looking at: in the folder QZ_SHOT_DIR names, else nowhere.
inline std::string ShotPath(const std::string& name) {
    const char* folder = std::getenv("QZ_SHOT_DIR");
    return folder ? std::string(folder) + "/" + name : std::string();
}

}  // namespace qz::test
