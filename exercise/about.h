// The About box of every face: its caption and its text.
#pragma once

#include <string>
#include <string_view>

namespace saltwise {

// "About \"Saltwise\"".
std::string AboutTitle();

// The text, ending in the version and, in brackets, what the face runs on:
// "Qt 6.4.2" for the window, "web" for the page.
std::string AboutText(std::string_view platform);

}  // namespace saltwise
