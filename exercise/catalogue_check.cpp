#include "exercise/catalogue_check.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_reader.h"
#include "catalogue/check_report.h"
#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "catalogue/names_file.h"
#include "exercise/compound_checks.h"
#include "exercise/compound_report.h"

namespace saltwise {
namespace {

// One checked file.
struct TCheckedFile {
    std::string Path;
    TFileReport Report;
    std::string Entry = "ion";  // what Report.Entries counts, one and many
    std::string Entries = "ions";
};

// Reads the file as the loaders do, so that a missing or unreadable file is
// reported with the loader's message, and checks its text. Running out of
// memory on the way is a finding like any other failure to read.
template <typename TCheck>
TCheckedFile CheckFile(const TCheckSource& source, TCheck check) {
    const std::string& path = source.Path;
    TCheckedFile checked{path, {}};
    const auto unreadable = [&checked](std::string message) {
        checked.Report = {};
        checked.Report.Findings.push_back({TSeverity::Error, 0, std::move(message)});
        checked.Report.Unreadable = true;
    };
    try {
        checked.Report = ReportingMemory(path, [&] { return check(source.Read()); });
    } catch (const TOutOfMemoryError&) {
        unreadable(std::string(OutOfMemoryText));
    } catch (const std::exception& error) {
        unreadable(error.what());
    }
    return checked;
}

// The exclusions file as the check reads it: its bytes, which the reader
// reads from, and the reader, none when there is no such file or it cannot
// be read.
struct TExclusionsCheck {
    TCheckedFile File;
    std::optional<std::string> Bytes;
    std::optional<TExclusionsReader> Reader;
};

// Reads the rules of the exclusions file first, so that the walk over the
// catalogues learns what they need to know of each entry. The reader keeps
// a view of the bytes: the result stays where it was made.
void OpenExclusions(const TOptionalCheckSource& source, TExclusionsCheck& check) {
    check.File = {source.Path, {}, "rule", "rules"};
    try {
        check.Bytes = source.Read();
    } catch (const std::exception& error) {
        check.File.Report.Findings.push_back({TSeverity::Error, 0, error.what()});
        check.File.Report.Unreadable = true;
    }
    if (check.Bytes) {
        check.Reader.emplace(*check.Bytes, check.File.Path);
    }
}

// Checks the rules against the catalogues, which were read whole, and gives
// the rules that could be read.
TExclusionRules FinishExclusions(TExclusionsCheck& check) {
    TExclusionsReport report = check.Reader->Finish();
    for (const TExclusionError& error : report.Errors) {
        check.File.Report.Findings.push_back({TSeverity::Error, error.LineNumber(), error.what()});
    }
    check.File.Report.Entries = report.RuleLines;
    TExclusions exclusions{std::move(report.Rules), std::move(report.Scan)};
    const TExclusionMatcher matcher(exclusions);
    if (matcher.TooManyKinds()) {
        check.File.Report.Findings.insert(check.File.Report.Findings.begin(),
                                          {TSeverity::Error, 0, matcher.TooManyKindsText()});
    }
    return std::move(exclusions.Rules);
}

bool HasErrors(const TCheckedFile& file) {
    return std::any_of(file.Report.Findings.begin(), file.Report.Findings.end(),
                       [](const TFinding& f) { return f.Severity == TSeverity::Error; });
}

// Adds the warnings of the compounds the exercise can ask with these rules
// to the catalogues' findings, each file's kept in line order.
void AddCompoundWarnings(std::vector<TCheckedFile>& files,
                         const TKeptIons<TPositiveIon>& positiveIons,
                         const TKeptIons<TNegativeIon>& negativeIons,
                         const TExclusionRules& rules) {
    const TExclusionMatcher matcher(positiveIons.Ions, negativeIons.Ions, rules);
    const auto findings = FindCompoundIssues(positiveIons.Ions, negativeIons.Ions, matcher);
    if (!findings) {
        return;
    }
    for (TCompoundWarning& warning :
         CompoundWarnings(*findings, positiveIons, negativeIons, std::string(PositiveIonsFileName),
                          std::string(NegativeIonsFileName))) {
        files[warning.File].Report.Findings.push_back(std::move(warning.Finding));
    }
    for (TCheckedFile& file : files) {
        std::stable_sort(file.Report.Findings.begin(), file.Report.Findings.end(),
                         [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
    }
}

struct TPrintedFinding {
    const std::string* Path;
    const TFinding* Finding;
};

void AppendFindings(std::string& report, const std::vector<TCheckedFile>& files) {
    // A catalogue of repeated lines has millions of findings: the report
    // gets its room at once, about one line per finding.
    constexpr std::size_t lineFrame = 32;  // ":line: warning: " and the line end
    std::vector<TPrintedFinding> all;
    std::size_t bytes = 0;
    for (const TCheckedFile& file : files) {
        for (const TFinding& finding : file.Report.Findings) {
            all.push_back({&file.Path, &finding});
            bytes += file.Path.size() + finding.Message.size() + lineFrame;
        }
    }
    report.reserve(report.size() + bytes);
    // Each file's findings are in line order and the files in order: the
    // errors go first, and within each kind that order stays.
    std::stable_partition(all.begin(), all.end(), [](const TPrintedFinding& printed) {
        return printed.Finding->Severity == TSeverity::Error;
    });
    for (const TPrintedFinding& printed : all) {
        report += *printed.Path;
        if (printed.Finding->Line > 0) {
            report += ':';
            report += std::to_string(printed.Finding->Line);
        }
        report += printed.Finding->Severity == TSeverity::Error ? ": error: " : ": warning: ";
        report += DisplayText(printed.Finding->Message);
        report += '\n';
    }
}

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void AppendSummary(std::string& report, const std::vector<TCheckedFile>& files) {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    report += "checked";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TFileReport& fileReport = files[i].Report;
        for (const TFinding& finding : fileReport.Findings) {
            ++(finding.Severity == TSeverity::Error ? errors : warnings);
        }
        report += i == 0 ? " " : i + 1 == files.size() ? " and " : ", ";
        report += files[i].Path + " (" +
                  Counted(static_cast<std::size_t>(fileReport.Entries), files[i].Entry,
                          files[i].Entries) +
                  ")";
    }
    if (errors == 0 && warnings == 0) {
        report += ": no problems found\n";
    } else {
        report += ": " + Counted(errors, "error", "errors") + ", " +
                  Counted(warnings, "warning", "warnings") + '\n';
    }
}

std::string ReportOf(const std::vector<TCheckedFile>& files) {
    std::string report;
    AppendFindings(report, files);
    AppendSummary(report, files);
    return report;
}

TCheckStatus StatusOf(const std::vector<TCheckedFile>& files) {
    if (std::any_of(files.begin(), files.end(),
                    [](const TCheckedFile& f) { return f.Report.Unreadable; })) {
        return TCheckStatus::Unreadable;
    }
    return std::any_of(files.begin(), files.end(), HasErrors) ? TCheckStatus::Broken
                                                              : TCheckStatus::Clean;
}

// The findings of names.txt, checked against catalogues that were read whole;
// nothing when there is no such file, or nothing to check it against.
std::optional<TCheckedFile> CheckNames(const TOptionalCheckSource& source, bool cataloguesRead,
                                       const TKeptIons<TPositiveIon>& positiveIons,
                                       const TKeptIons<TNegativeIon>& negativeIons) {
    TCheckedFile names{source.Path, {}, "rule", "rules"};
    std::optional<std::string> bytes;
    try {
        bytes = source.Read();
    } catch (const std::exception& error) {
        names.Report.Findings.push_back({TSeverity::Error, 0, error.what()});
        names.Report.Unreadable = true;
        return names;
    }
    if (!bytes || !cataloguesRead || !positiveIons.All || !negativeIons.All) {
        return std::nullopt;
    }
    const TNamesFindings report =
        CheckNamesFile(*bytes, names.Path, positiveIons.Ions, negativeIons.Ions);
    for (const TNamesError& error : report.Errors) {
        names.Report.Findings.push_back({TSeverity::Error, error.LineNumber(), error.what()});
    }
    names.Report.Entries = report.RuleLines;
    return names;
}

}  // namespace

TCheckOutcome CheckCatalogues(const TCheckSource& positiveIonsSource,
                              const TCheckSource& negativeIonsSource,
                              const TOptionalCheckSource& exclusionsSource,
                              const TOptionalCheckSource& namesSource) {
    TExclusionsCheck exclusions;
    OpenExclusions(exclusionsSource, exclusions);
    TExclusionsReader* learner = exclusions.Reader ? &*exclusions.Reader : nullptr;

    TKeptIons<TPositiveIon> positiveIons;
    TKeptIons<TNegativeIon> negativeIons;
    std::vector<TCheckedFile> files;
    files.push_back(CheckFile(positiveIonsSource, [&](std::string_view bytes) {
        return CheckPositiveIonsText(bytes, &positiveIons, learner);
    }));
    files.push_back(CheckFile(negativeIonsSource, [&](std::string_view bytes) {
        return CheckNegativeIonsText(bytes, &negativeIons, learner);
    }));
    const bool cataloguesRead = !files[0].Report.Unreadable && !files[1].Report.Unreadable;

    // The rules can be checked only against catalogues that were read whole.
    TExclusionRules rules;
    const bool rulesChecked = exclusions.Reader && cataloguesRead;
    if (rulesChecked) {
        rules = FinishExclusions(exclusions);
    }
    if (exclusions.File.Report.Unreadable || rulesChecked) {
        files.push_back(std::move(exclusions.File));
    }
    if (namesSource.Read) {
        if (std::optional<TCheckedFile> names =
                CheckNames(namesSource, cataloguesRead, positiveIons, negativeIons)) {
            files.push_back(std::move(*names));
        }
    }

    // An entry that breaks a rule gives wrong compounds, which are not compared.
    if (cataloguesRead && !HasErrors(files[0]) && !HasErrors(files[1]) && positiveIons.All &&
        negativeIons.All) {
        AddCompoundWarnings(files, positiveIons, negativeIons, rules);
    }
    return {StatusOf(files), ReportOf(files)};
}

}  // namespace saltwise
