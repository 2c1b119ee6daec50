// What the program says of itself: the About box of every face, and the
// version text of the programs' --version.
#pragma once

#include <string>
#include <string_view>

namespace saltwise {

// "About \"Saltwise\"".
std::string AboutTitle();

// The text: what Saltwise is, its version and, in brackets, what the face
// runs on ("Qt 6.4.2" for the window, "web" for the page), its licence and
// its homepage, on lines ending in CR LF.
std::string AboutText(std::string_view platform);

// What `program --version` prints: the program's name, Saltwise's version and,
// in brackets when it is not empty, what it runs on, then the licence and the
// homepage, each line ending in a line feed.
std::string VersionText(std::string_view program, std::string_view platform);

}  // namespace saltwise
