// How a failed load of a catalogue or exclusions file is reported, by every
// face that loads them.
#pragma once

#include <string>

#include "catalogue/errors.h"

namespace saltwise {

// A failed load as "file:line: message", or "file: message" when the failure
// is not tied to a line. A file of the current folder that is not found is
// said to be looked for there, by the folder's full path.
std::string LoadFailureText(const std::string& path, const TRunTimeError& error);

}  // namespace saltwise
