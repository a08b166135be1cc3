/*
 * Makes the folder with `mkdtemp`, which overwrites the X's in `_path` with a unique ending.
 */
#include "tools/driver/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace playtest {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "gatefire-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
