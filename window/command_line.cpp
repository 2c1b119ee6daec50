/*
 * Answers the help and version options before Qt sees the arguments, returning an exit status when
 * it has printed and -1 when the program should go on.
 */
#include "window/command_line.h"

#include <QtGlobal>
#include <cstdio>
#include <string>
#include <string_view>

#include "catalogue/catalogue_folder.h"
#include "exercise/about.h"

namespace saltwise {
namespace {

std::string UsageText() {
    return "Usage: saltwise [--help | --version]\n"
           "\n"
           "Opens the Saltwise window, a drill in the names and formulas of ionic\n"
           "compounds. It reads anions.txt and cations.txt from the current folder\n"
           "when it holds either file, else from the installed data folder:\n"
           "  " +
           InstalledDataFolder() +
           "\n"
           "Help shows readme.txt of the folder they came from.\n"
           "\n"
           "Options:\n"
           "  --help     print this help and exit\n"
           "  --version  print the version, licence and homepage and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME, are taken as well.\n";
}

}  // namespace

int AnswerInformationOption(int argc, char** argv) {
    // Only the first argument is looked at: "-platform NAME --help" gives -1 here, as does a call
    // without arguments.
    if (argc < 2) {
        return -1;
    }
    const std::string_view option = argv[1];
    std::string text;
    if (option == "--help" || option == "-h") {
        text = UsageText();
    } else if (option == "--version") {
        text = VersionText("saltwise", "Qt " + std::string(qVersion()));
    } else {
        return -1;
    }
    // Standard output may be buffered, so a full disk can show up only at the flush; status 0
    // needs both the whole text written and the flush done.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace saltwise
