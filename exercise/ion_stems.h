// How the name of a negative ion given in place of another differs from it:
// the same stem with another ending (sulfite for sulfate, cyanate for
// cyanide), with another prefix (perchlorate for chlorate, manganate for
// permanganate), or another ion altogether.
#pragma once

#include <string_view>

#include "exercise/hint_class.h"

namespace saltwise {

// Ending or Prefix when the two names share their stem, None when they do
// not; both names without hydrogens, in lower case.
THintClass StemMistake(std::string_view givenName, std::string_view askedName);

}  // namespace saltwise
