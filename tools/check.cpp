/*
 * Runs the check command: it reads the two ion catalogues and the optional exclusion rules, and
 * prints what is wrong with them as findings, a summary and an exit status. The rules are read
 * first, and their reader is handed to the walk over each catalogue, so it can be finished only
 * after both. Each file ends up as a TCheckedFile in one list, with anions at index 0 and cations
 * at 1, which later steps rely on. Compounds are compared last, and only for catalogues without
 * errors; their warnings join the findings before anything is printed.
 */
#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "catalogue/catalogue_reader.h"
#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "catalogue/file_reader.h"
#include "exercise/compound_checks.h"
#include "tools/check_report.h"
#include "tools/cli_options.h"
#include "tools/commands.h"
#include "tools/compound_report.h"

namespace saltwise {

namespace {

// Scripts may rely on the line format and exit statuses promised here, so a change in
// WriteFindings or RunCheck must be made here as well.
constexpr std::string_view CheckHelp =
    "Usage: saltwise-cli check [--dir DIR]\n"
    "\n"
    "Reads anions.txt, cations.txt and, when there is one, exclusions.txt as the\n"
    "program does and reports every line it cannot read and every rule a file\n"
    "breaks, one finding a line:\n"
    "  file:line: error: message\n"
    "  file:line: warning: message\n"
    "errors first, each kind in file and line order, then a summary line.\n"
    "Errors are lines the program cannot read, and entries that give wrong\n"
    "compounds: a charge of 0 or of the wrong sign, a charge above 6 for an ion\n"
    "with several charges, a hydrogen count other than 0, 1 or 2 or one that\n"
    "cancels the charge, a hydrogen count in group A, a group A Name without\n"
    "\"_\" and a \"_\" outside group A, a Name that ends in a sign or a digit (a\n"
    "charge that starts a column too early), a Symbol or Name cut by its\n"
    "columns, an empty Symbol or Name, a Symbol or Name holding a tab, a\n"
    "control character, a bidirectional control or bytes that are not UTF-8,\n"
    "H Hg O N S OH CN O2 in another spelling, a charge listed twice, the same\n"
    "ion listed twice (a positive ion by its Symbol and its charges in any\n"
    "order), and a catalogue without ions; and every line of exclusions.txt\n"
    "that cannot be used.\n"
    "Warnings are things that are allowed but likely mistakes, such as text in\n"
    "columns that are not read, and what a teacher would want to know of the\n"
    "compounds the exercise can ask: one formula under two names, one name for\n"
    "two formulas, the same compound from two lines of the same ions, and an\n"
    "acid named hydro-...-ic acid from an ion that is no halogen or chalcogen.\n"
    "The compounds are compared when the catalogues break no rule and give at\n"
    "most 1048576 compounds.\n"
    "\n"
    "Options:\n"
    "  --dir DIR  read the files from DIR; without it they are read from the\n"
    "             current folder when it holds a catalogue, else from the\n"
    "             installed data folder\n"
    "  --help     show this text\n"
    "The folder may also be given as --dir=DIR, once.\n"
    "\n"
    "Exit status: 0 when no error was found (warnings allowed), 1 when a rule is\n"
    "broken, 2 when a file cannot be read (a catalogue is missing, or a file\n"
    "has a line that the program cannot read) or the output cannot be written.\n";

// One checked file.
struct TCheckedFile {
    // Objects of this type are filled by position, as in {path, {}, "rule", "rules"}, so the order
    // of the fields matters.
    std::string Path;
    TFileReport Report;
    std::string Entry = "ion";  // what Report.Entries counts, one and many
    std::string Entries = "ions";
};

// Reads the file as the loaders do, so that a missing or unreadable file is
// reported with the loader's message, and checks its text. Running out of
// memory on the way is a finding like any other failure to read.
template <typename TCheck>
TCheckedFile CheckFile(const std::string& path, TCheck check) {
    TCheckedFile checked{path, {}};
    const auto unreadable = [&checked](std::string message) {
        checked.Report = {};
        checked.Report.Findings.push_back({TSeverity::Error, 0, std::move(message)});
        checked.Report.Unreadable = true;
    };
    try {
        // The bytes last only until check returns, so what it keeps of them must be copied. The
        // report is assigned only if neither reading nor checking throws.
        checked.Report = ReportingMemory(path, [&] { return check(ReadWholeFile(path)); });
    } catch (const TOutOfMemoryError&) {
        unreadable(std::string(OutOfMemoryText));
    } catch (const std::exception& error) {
        unreadable(error.what());
    }
    return checked;
}

struct TPrintedFinding {
    // Path and Finding point into the list of files, which must not change while these are in use.
    const std::string* Path;
    std::size_t FileIndex;
    const TFinding* Finding;
};

void WriteFindings(std::ostream& out, const std::vector<TCheckedFile>& files) {
    // Pointers are collected so that sorting errors from warnings moves no message texts.
    std::vector<TPrintedFinding> all;
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (const TFinding& finding : files[i].Report.Findings) {
            all.push_back({&files[i].Path, i, &finding});
        }
    }
    // Each file's findings are in line order and the files in order: the
    // errors go first, and within each kind that order stays.
    std::stable_partition(all.begin(), all.end(), [](const TPrintedFinding& printed) {
        return printed.Finding->Severity == TSeverity::Error;
    });
    // Written through a buffer of its own: a catalogue of repeated lines
    // has millions of findings.
    constexpr std::size_t flushAt = std::size_t{1} << 16;
    std::string buffer;
    // The 512 bytes on top leave room for the line that crosses the limit, so the buffer seldom
    // has to grow.
    buffer.reserve(flushAt + 512);
    for (const TPrintedFinding& printed : all) {
        buffer += *printed.Path;
        if (printed.Finding->Line > 0) {
            buffer += ':';
            buffer += std::to_string(printed.Finding->Line);
        }
        buffer += printed.Finding->Severity == TSeverity::Error ? ": error: " : ": warning: ";
        buffer += DisplayText(printed.Finding->Message);
        buffer += '\n';
        // Tested after a whole finding, so the buffer can pass the limit by one line. clear()
        // keeps the memory for the next round.
        if (buffer.size() >= flushAt) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    // Writes what is left since the last flush, or nothing when there were no findings.
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

// Only a count of 1 takes the singular: "1 error", but "0 errors".
std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void WriteSummary(std::ostream& out, const std::vector<TCheckedFile>& files) {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    out << "checked";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TFileReport& report = files[i].Report;
        for (const TFinding& finding : report.Findings) {
            // The conditional yields one of the two counters itself, and that one is increased.
            ++(finding.Severity == TSeverity::Error ? errors : warnings);
        }
        // Two files read "a and b", three read "a, b and c": the first gets a space, the last "
        // and ", one between them a comma.
        out << (i == 0                  ? " "
                : i + 1 == files.size() ? " and "
                                        : ", ")
            << files[i].Path << " ("
            << Counted(static_cast<std::size_t>(report.Entries), files[i].Entry, files[i].Entries)
            << ")";
    }
    if (errors == 0 && warnings == 0) {
        out << ": no problems found\n";
    } else {
        out << ": " << Counted(errors, "error", "errors") << ", "
            << Counted(warnings, "warning", "warnings") << '\n';
    }
}

}  // namespace

int RunCheck(const TArgs& args, std::ostream& out, std::ostream& err) {
    const auto options = ParseCatalogueOptions(args, "check", err);
    // Bad options end with status 2, like a file that cannot be read, so that 1 always means a
    // broken rule.
    if (!options) {
        return 2;
    }
    if (options->Help) {
        out << CheckHelp;
        return 0;
    }
    const auto folder = ChooseCatalogueFolder(options->Dir, "check", err);
    if (!folder) {
        return 2;
    }

    // exclusions.txt is optional; its rules are read first, so that the walk
    // over the catalogues learns what they need to know of each entry.
    TCheckedFile exclusions{
        CatalogueFilePath(*folder, std::string(ExclusionsFileName)), {}, "rule", "rules"};
    std::optional<std::string> exclusionBytes;
    // A missing file leaves exclusionBytes empty and is no finding. An exception means that the
    // file is there but cannot be read, which is reported and gives status 2.
    try {
        exclusionBytes = ReadFileIfPresent(exclusions.Path);
    } catch (const std::exception& error) {
        exclusions.Report.Findings.push_back({TSeverity::Error, 0, error.what()});
        exclusions.Report.Unreadable = true;
    }
    std::optional<TExclusionsReader> reader;
    if (exclusionBytes) {
        reader.emplace(*exclusionBytes, exclusions.Path);
    }
    // Null when there are no rules to learn for; the catalogues are then checked on their own.
    TExclusionsReader* learner = reader ? &*reader : nullptr;

    TKeptIons<TAnion> anions;
    TKeptIons<TCation> cations;
    std::vector<TCheckedFile> files;
    // anions.txt must go in first and cations.txt second: the code below uses files[0] and
    // files[1], and compound warnings name their file by index.
    files.push_back(CheckFile(
        CatalogueFilePath(*folder, "anions.txt"),
        [&](std::string_view bytes) { return CheckAnionsText(bytes, &anions, learner); }));
    files.push_back(CheckFile(
        CatalogueFilePath(*folder, "cations.txt"),
        [&](std::string_view bytes) { return CheckCationsText(bytes, &cations, learner); }));
    const bool cataloguesRead = !files[0].Report.Unreadable && !files[1].Report.Unreadable;

    // The rules can be checked only against catalogues that were read whole.
    TExclusionRules rules;
    // Finish comes after both walks, since the reader has learnt from the two catalogues only
    // then.
    if (reader && cataloguesRead) {
        TExclusionsReport report = reader->Finish();
        for (const TExclusionError& error : report.Errors) {
            exclusions.Report.Findings.push_back(
                {TSeverity::Error, error.LineNumber(), error.what()});
        }
        exclusions.Report.Entries = report.RuleLines;
        rules = std::move(report.Rules);
    }
    // An exclusions file that was read while a catalogue was not is left out of the list: its
    // rules were never checked, and the summary would count 0 of them.
    if (exclusions.Report.Unreadable || (reader && cataloguesRead)) {
        files.push_back(std::move(exclusions));
    }

    // The compounds the exercise can ask, with the rules that could be read;
    // an entry that breaks a rule gives wrong compounds, which are not compared.
    const auto clean = [](const TCheckedFile& file) {
        // Warnings do not count, so a catalogue with only warnings still has its compounds
        // compared.
        return std::none_of(file.Report.Findings.begin(), file.Report.Findings.end(),
                            [](const TFinding& f) { return f.Severity == TSeverity::Error; });
    };
    // Errors in exclusions.txt do not stop the comparison; it goes on with the rules that were
    // usable.
    if (cataloguesRead && clean(files[0]) && clean(files[1]) && anions.All && cations.All) {
        const TExclusionMatcher matcher(anions.Ions, cations.Ions, rules);
        // Without a value nothing was compared, and no warning is added.
        if (const auto findings = FindCompoundIssues(anions.Ions, cations.Ions, matcher)) {
            for (TCompoundWarning& warning :
                 CompoundWarnings(*findings, anions, cations, "anions.txt", "cations.txt")) {
                files[warning.File].Report.Findings.push_back(std::move(warning.Finding));
            }
            // The compound warnings were appended at the end, but WriteFindings expects line
            // order. The sort is stable, so findings on the same line keep their order.
            for (TCheckedFile& file : files) {
                std::stable_sort(
                    file.Report.Findings.begin(), file.Report.Findings.end(),
                    [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
            }
        }
    }
    WriteFindings(out, files);
    WriteSummary(out, files);
    // Flushed before the test, because a full disk may show only when the buffered text is really
    // written.
    out.flush();
    if (!out) {
        return 2;  // the output failed; the caller says why
    }
    const auto any = [&](auto predicate) {
        return std::any_of(files.begin(), files.end(), predicate);
    };
    // Must come before the search for errors: an unreadable file also holds an error finding and
    // would otherwise give 1 instead of 2.
    if (any([](const TCheckedFile& f) { return f.Report.Unreadable; })) {
        return 2;
    }
    const bool broken = any([](const TCheckedFile& f) {
        return std::any_of(f.Report.Findings.begin(), f.Report.Findings.end(),
                           [](const TFinding& x) { return x.Severity == TSeverity::Error; });
    });
    return broken ? 1 : 0;
}

}  // namespace saltwise
