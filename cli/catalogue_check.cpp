#include "cli/catalogue_check.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue_reader.h"
#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "catalogue/names_file.h"
#include "cli/check_report.h"
#include "cli/compound_report.h"
#include "exercise/compound_checks.h"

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

struct TPrintedFinding {
    const std::string* Path;
    std::size_t FileIndex;
    const TFinding* Finding;
};

void WriteFindings(std::ostream& out, const std::vector<TCheckedFile>& files) {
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
        if (buffer.size() >= flushAt) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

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
            ++(finding.Severity == TSeverity::Error ? errors : warnings);
        }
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

TCheckStatus CheckCatalogues(const TCheckSource& positiveIonsSource,
                             const TCheckSource& negativeIonsSource,
                             const TOptionalCheckSource& exclusionsSource, std::ostream& out,
                             const TOptionalCheckSource& namesSource) {
    // exclusions.txt is optional; its rules are read first, so that the walk
    // over the catalogues learns what they need to know of each entry.
    TCheckedFile exclusions{exclusionsSource.Path, {}, "rule", "rules"};
    std::optional<std::string> exclusionBytes;
    try {
        exclusionBytes = exclusionsSource.Read();
    } catch (const std::exception& error) {
        exclusions.Report.Findings.push_back({TSeverity::Error, 0, error.what()});
        exclusions.Report.Unreadable = true;
    }
    std::optional<TExclusionsReader> reader;
    if (exclusionBytes) {
        reader.emplace(*exclusionBytes, exclusions.Path);
    }
    TExclusionsReader* learner = reader ? &*reader : nullptr;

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
    if (reader && cataloguesRead) {
        TExclusionsReport report = reader->Finish();
        for (const TExclusionError& error : report.Errors) {
            exclusions.Report.Findings.push_back(
                {TSeverity::Error, error.LineNumber(), error.what()});
        }
        exclusions.Report.Entries = report.RuleLines;
        rules = std::move(report.Rules);
    }
    if (exclusions.Report.Unreadable || (reader && cataloguesRead)) {
        files.push_back(std::move(exclusions));
    }
    if (namesSource.Read) {
        if (std::optional<TCheckedFile> names =
                CheckNames(namesSource, cataloguesRead, positiveIons, negativeIons)) {
            files.push_back(std::move(*names));
        }
    }

    // The compounds the exercise can ask, with the rules that could be read;
    // an entry that breaks a rule gives wrong compounds, which are not compared.
    const auto clean = [](const TCheckedFile& file) {
        return std::none_of(file.Report.Findings.begin(), file.Report.Findings.end(),
                            [](const TFinding& f) { return f.Severity == TSeverity::Error; });
    };
    if (cataloguesRead && clean(files[0]) && clean(files[1]) && positiveIons.All &&
        negativeIons.All) {
        const TExclusionMatcher matcher(positiveIons.Ions, negativeIons.Ions, rules);
        if (const auto findings =
                FindCompoundIssues(positiveIons.Ions, negativeIons.Ions, matcher)) {
            for (TCompoundWarning& warning : CompoundWarnings(*findings, positiveIons, negativeIons,
                                                              "anions.txt", "cations.txt")) {
                files[warning.File].Report.Findings.push_back(std::move(warning.Finding));
            }
            for (TCheckedFile& file : files) {
                std::stable_sort(
                    file.Report.Findings.begin(), file.Report.Findings.end(),
                    [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
            }
        }
    }
    WriteFindings(out, files);
    WriteSummary(out, files);
    const auto any = [&](auto predicate) {
        return std::any_of(files.begin(), files.end(), predicate);
    };
    if (any([](const TCheckedFile& f) { return f.Report.Unreadable; })) {
        return TCheckStatus::Unreadable;
    }
    const bool broken = any([](const TCheckedFile& f) {
        return std::any_of(f.Report.Findings.begin(), f.Report.Findings.end(),
                           [](const TFinding& x) { return x.Severity == TSeverity::Error; });
    });
    return broken ? TCheckStatus::Broken : TCheckStatus::Clean;
}

}  // namespace saltwise
