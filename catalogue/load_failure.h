// How every face reports a catalogue file it cannot read.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/errors.h"

namespace saltwise {

// A failed load as "file:line: message", or "file: message" when the failure
// is not tied to a line; catalogue bytes quoted in the message are shown as
// the display rule shows them. A file of the current folder that is not found
// is said to be looked for there, by the folder's full path.
std::string LoadFailureText(const std::string& path, const TRunTimeError& error);

// The same for a file read from memory (the page's opened files), which is
// never looked for in a folder: LoadFailureText without the folder.
std::string TextFailureText(const std::string& fileName, const TRunTimeError& error);

// The path of a catalogue file in a folder, written without "./" for the
// current folder so that findings read "anions.txt:3: ...".
std::string CatalogueFilePath(const std::string& folder, const std::string& fileName);

}  // namespace saltwise
