// The options saltwise answers on the terminal without opening a window.
#pragma once

namespace saltwise {

// For --help (or -h) and --version as the first argument: prints the usage or
// the version text on standard output and returns the exit status, 0, or 1
// when the output cannot be written. For anything else returns -1 and the
// arguments are left to Qt.
int AnswerInformationOption(int argc, char** argv);

}  // namespace saltwise
