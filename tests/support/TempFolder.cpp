/*
 * Creates a uniquely named temporary folder and deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "runtime/Exception.h"

namespace qz::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "qz-test-XXXXXX") {
    // mkdtemp fills in the X characters in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw IOException("Cannot create " + path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace qz::test
