// saltwise-cli: the catalogue tool for teachers and the text-mode drill.
#include <iostream>
#include <string>

#include "tools/catalogue_folder.h"
#include "tools/commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: saltwise-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  list       print every compound the ion catalogues can produce\n"
    "  check      check the ion catalogues against the catalogue rules\n"
    "  drill      run an exercise on the terminal\n"
    "  worksheet  print a seeded worksheet and its answer key\n"
    "\n"
    "Run 'saltwise-cli COMMAND --help' for the options of a command.\n"
    "\n"
    "Exit status: each command's help gives its own; a missing or unknown\n"
    "command, or a wrong option of a command, gives 2.\n";

// The usage text followed by where the commands look for the catalogues.
void PrintUsage(std::ostream& out) {
    // The folder is asked for at run time, which is why this paragraph is not part of kUsage.
    out << kUsage << "\n"
        << "The commands read anions.txt and cations.txt from the folder given by\n"
           "--dir DIR; without it, from the current folder when it holds either file,\n"
           "else from the installed data folder "
        << saltwise::InstalledDataFolder() << ".\n";
}

}  // namespace

// Picks the command by its exact, case-sensitive name and returns that command's result as the
// exit status. Only drill is given standard input, since it alone reads answers.
int main(int argc, char** argv) {
    // Skips the program name and the command: "saltwise-cli list --help" has argc 3 and leaves
    // {"--help"}. With argc 1 or 0 the range starts at its own end, so args is empty and nothing
    // past argv is read.
    const saltwise::TArgs args(argv + (argc > 1 ? 2 : argc), argv + argc);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "list") {
        return saltwise::RunList(args, std::cout, std::cerr);
    }
    if (command == "check") {
        return saltwise::RunCheck(args, std::cout, std::cerr);
    }
    if (command == "drill") {
        return saltwise::RunDrill(args, std::cin, std::cout, std::cerr);
    }
    if (command == "worksheet") {
        return saltwise::RunWorksheet(args, std::cout, std::cerr);
    }
    // Help that was asked for goes to standard output with status 0; the same text after a mistake
    // goes to standard error with 2.
    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    // An empty first argument lands here too, just like no argument.
    if (command.empty()) {
        std::cerr << "saltwise-cli: no command given\n\n";
        PrintUsage(std::cerr);
    } else {
        std::cerr << "saltwise-cli: unknown command '" << command << "'\n\n";
        PrintUsage(std::cerr);
    }
    return 2;
}
