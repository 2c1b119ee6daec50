// saltwise-cli: the catalogue tool for teachers, the text-mode drill and the
// worksheets.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "catalogue/catalogue_folder.h"
#include "cli/commands.h"
#include "cli/standard_streams.h"
#include "exercise/about.h"

namespace {

constexpr int FailureStatus = 2;
constexpr const char* NotEnoughMemoryText = "saltwise-cli: not enough memory\n";

constexpr const char* MainUsage =
    "Usage: saltwise-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  list       print every compound the ion catalogues can produce\n"
    "  check      check the ion catalogues against the catalogue rules\n"
    "  drill      run an exercise on the terminal\n"
    "  worksheet  print a seeded worksheet and its answer key\n"
    "  progress   print the learner's progress kept by drill and the window\n"
    "\n"
    "Run 'saltwise-cli COMMAND --help' for the options of a command, and\n"
    "'saltwise-cli --version' for the version, licence and homepage.\n"
    "\n"
    "Exit status: each command's help gives its own; a missing or unknown\n"
    "command, a wrong option of a command, or output that cannot be written\n"
    "gives 2.\n";

// The usage text followed by where the commands look for the catalogues.
void PrintUsage(std::ostream& out) {
    out << MainUsage << "\n"
        << "The commands read anions.txt and cations.txt from the folder given by\n"
           "--dir DIR; without it, from the current folder when it holds either file,\n"
           "else from the installed data folder "
        << saltwise::InstalledDataFolder() << ".\n";
}

int RunCommand(const std::string& command, const saltwise::TArgs& args, std::istream& in,
               std::ostream& out) {
    if (command == "list") {
        return saltwise::RunList(args, out, std::cerr);
    }
    if (command == "check") {
        return saltwise::RunCheck(args, out, std::cerr);
    }
    if (command == "drill") {
        return saltwise::RunDrill(args, in, out, std::cerr);
    }
    if (command == "worksheet") {
        return saltwise::RunWorksheet(args, out, std::cerr);
    }
    if (command == "progress") {
        return saltwise::RunProgress(args, out, std::cerr);
    }
    if (command == "--version") {
        out << saltwise::VersionText("saltwise-cli", "");
        return 0;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(out);
        return 0;
    }
    if (command.empty()) {
        std::cerr << "saltwise-cli: no command given\n\n";
    } else {
        std::cerr << "saltwise-cli: unknown command '" << command << "'\n\n";
    }
    PrintUsage(std::cerr);
    return FailureStatus;
}

// Writes what is left of the output and closes it; a failure turns the status
// into a failure with a message. A reader that went away (a closed pipe, as
// after `list | head -1`) is no news to the user, so nothing is said then.
int FinishOutput(saltwise::TOutputFile& output, const std::string& command, int status) {
    const int failure = output.Close();
    if (failure == 0) {
        return status;
    }
    if (failure != EPIPE) {
        const bool subcommand = command == "list" || command == "check" || command == "drill" ||
                                command == "worksheet" || command == "progress";
        std::cerr << "saltwise-cli" << (subcommand ? " " + command : "")
                  << ": cannot write the output: " << std::strerror(failure) << "\n";
    }
    return FailureStatus;
}

// Runs the command with its buffered standard streams; memory that runs out
// during the command is reported once what was written is flushed.
int Run(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    saltwise::TOutputFile output(STDOUT_FILENO);
    saltwise::TInputFile input(STDIN_FILENO);
    std::ostream out(&output);
    std::istream in(&input);
    int status = FailureStatus;
    try {
        const saltwise::TArgs args(argv + (argc > 1 ? 2 : argc), argv + argc);
        status = RunCommand(command, args, in, out);
    } catch (const std::bad_alloc&) {
        out.flush();
        std::cerr << NotEnoughMemoryText;
        status = FailureStatus;
    }
    return FinishOutput(output, command, status);
}

}  // namespace

int main(int argc, char** argv) {
    // The buffers themselves may not fit under a tight memory limit.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << NotEnoughMemoryText;
        return FailureStatus;
    }
}
