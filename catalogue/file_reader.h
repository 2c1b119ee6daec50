// Reading a whole catalogue file into memory in one pass.
#pragma once

#include <optional>
#include <string>

namespace saltwise {

// The bytes of the regular file fileName. Throws TInOutError ("File not found",
// "Access denied", "Is a directory", "Not a regular file" or the system's
// description of the failure), located at fileName, line 0.
std::string ReadWholeFile(const std::string& fileName);

// The bytes of fileName as ReadWholeFile reads them, or nothing when no file
// of that name exists. Throws as ReadWholeFile does for every other failure.
std::optional<std::string> ReadFileIfPresent(const std::string& fileName);

}  // namespace saltwise
