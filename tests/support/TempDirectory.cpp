/*
 * Creates a uniquely named directory with `mkdtemp`, which writes the final name into the pattern,
 * and deletes it on destruction.
 */
#include "support/TempDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {

TempDirectory::TempDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvath-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    // The error code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace platform
