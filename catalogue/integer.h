// The integer conversion used for every number of the catalogues and for the
// number-of-questions entry.
#pragma once

#include <cstdint>
#include <string_view>

namespace saltwise {

// Converts text to a 32-bit signed integer: leading blanks and tabs, an optional
// sign, an optional base mark ($ x X 0x 0X hex, % binary, & octal), then digits
// up to the end. Throws TConvertError ("\"<text>\" is an invalid integer") on any
// other text and on values outside the 32-bit range.
int32_t StrToInt(std::string_view text);

}  // namespace saltwise
