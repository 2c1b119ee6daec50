// The settings a link to the page carries in its address after "#", such as
// "#seed=1234&mode=name&questions=20": the same settings, read by the same
// rules, as saltwise-cli drill's --seed, --mode and --questions.
#pragma once

#include <string_view>

#include "tools/drill_options.h"

namespace saltwise {

// Reads the part of the page's address after "#" (with or without the "#"):
// key=value pairs joined by "&", each key one of seed, mode and questions.
// Empty pairs are skipped. Error names the first pair that is wrong, in
// saltwise-cli drill's words, and the options then keep their defaults.
TDrillParse ReadPageAddress(std::string_view fragment);

}  // namespace saltwise
