// The two shapes of the program's messages: a sentence for a box or a page
// (a capital first and a full stop at the end) and a line of saltwise-cli
// after "saltwise-cli COMMAND: " (neither).
#pragma once

#include <string>
#include <string_view>

namespace saltwise {

// The message with a full stop at its end, unless it ends in one already.
std::string WithFullStop(std::string_view message);

// The message as a sentence: its first letter a capital, a full stop at its end.
std::string AsSentence(std::string_view message);

// The message as a line of the command line: its first letter small (unless
// the first word is written in capitals, as a Symbol may be) and no full stop
// at its end.
std::string AsCommandLine(std::string_view message);

}  // namespace saltwise
