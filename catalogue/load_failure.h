// How every face reports a catalogue file it cannot read.
#pragma once

#include <exception>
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

// Any failure of a page's call as the page tells it, fileName being the file
// read when it happened ("" for none). Running out of memory (std::bad_alloc)
// or a size past what memory can hold (std::length_error) is "file: not enough
// memory to load the catalogue", or NotEnoughMemoryText without a file; a
// run-time error is TextFailureText's, since the page's files are never looked
// for in a folder; any other error is its own message, after "file: " when
// there is a file. Bytes quoted in a message pass the display rule.
std::string FailureText(const std::exception& error, const std::string& fileName);

// The path of a catalogue file in a folder, written without "./" for the
// current folder so that findings read "anions.txt:3: ...".
std::string CatalogueFilePath(const std::string& folder, const std::string& fileName);

}  // namespace saltwise
