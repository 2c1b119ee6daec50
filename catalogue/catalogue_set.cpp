/*
 * Loads the two ion catalogues, then the exclusions and the names that refer to them, and collects
 * errors in a failure list. Both entry points run each file through Read, whose result decides
 * what may follow: exclusions and names are parsed against the ions, so both catalogues must have
 * loaded first. The folder version goes on after a failure where it can and may return several;
 * the in-memory version stops at the first.
 */
#include "catalogue/catalogue_set.h"

#include <exception>
#include <new>
#include <utility>

#include "catalogue/catalogue_reader.h"
#include "catalogue/errors.h"
#include "catalogue/file_reader.h"
#include "catalogue/load_failure.h"

namespace saltwise {
namespace {

// How a failure of a read is said: LoadFailureText for a file of a folder,
// TextFailureText for one in memory.
using TFailureText = std::string (*)(const std::string&, const TRunTimeError&);

// Runs one read; a failure is added to the read's failures under the path.
template <typename Reading>
bool Read(TCatalogueRead& read, TCatalogueFile file, const std::string& path, Reading&& reading,
          TFailureText failureText = LoadFailureText) {
    // The handlers go from the particular to the general: std::bad_alloc derives from
    // std::exception, so it would never reach its own branch if the last handler stood above it.
    try {
        reading();
        return true;
    } catch (const TRunTimeError& error) {
        read.Failures.push_back({file, error.what(), failureText(path, error)});
    } catch (const std::bad_alloc&) {
        // A bad_alloc knows no path, so the error is rebuilt with one, and its text serves as both
        // Message and Text.
        const TOutOfMemoryError error(path);
        read.Failures.push_back({file, error.what(), error.what()});
    } catch (const std::exception& error) {
        read.Failures.push_back({file, error.what(), path + ": " + error.what()});
    }
    return false;
}

}  // namespace

TCatalogueRead ReadCatalogueFolder(const std::string& folder) {
    const std::string positivePath = CatalogueFilePath(folder, "anions.txt");
    const std::string negativePath = CatalogueFilePath(folder, "cations.txt");
    const std::string exclusionsPath = CatalogueFilePath(folder, std::string(ExclusionsFileName));
    const std::string namesPath = CatalogueFilePath(folder, std::string(NamesFileName));
    TCatalogueRead read;
    TCatalogueSet& set = read.Set;
    // The result is stored and not acted on yet, so a bad first catalogue still lets the second be
    // read and both failures are listed.
    const bool positive = Read(read, TCatalogueFile::PositiveIons, positivePath, [&] {
        ReportingMemory(positivePath, [&] {
            // One read of the file serves both parses, so the ions and the groups come from the
            // same bytes.
            const std::string bytes = ReadWholeFile(positivePath);
            set.PositiveIons = ParsePositiveIons(bytes, positivePath);
            set.PositiveGroups = ReadIonGroups(bytes);
        });
    });
    const bool negative = Read(read, TCatalogueFile::NegativeIons, negativePath, [&] {
        ReportingMemory(negativePath, [&] {
            const std::string bytes = ReadWholeFile(negativePath);
            set.NegativeIons = ParseNegativeIons(bytes, negativePath);
            set.NegativeGroups = ReadIonGroups(bytes);
        });
    });
    if (positive && negative) {
        // The result is ignored on purpose: a failed exclusions file is listed, and the names are
        // still read after it.
        Read(read, TCatalogueFile::Exclusions, exclusionsPath, [&] {
            set.Exclusions = LoadExclusions(exclusionsPath, set.PositiveIons, set.NegativeIons);
        });
        Read(read, TCatalogueFile::Names, namesPath,
             [&] { set.Names = LoadNames(namesPath, set.PositiveIons, set.NegativeIons); });
    }
    return read;
}

TCatalogueRead ReadCatalogueTexts(const TCatalogueText& positiveIons,
                                  const TCatalogueText& negativeIons,
                                  const TCatalogueText& exclusions, const TCatalogueText& names) {
    TCatalogueRead read;
    TCatalogueSet& set = read.Set;
    // The && skips the second catalogue when the first fails, so at most one failure is recorded
    // here.
    const bool whole =
        Read(
            read, TCatalogueFile::PositiveIons, positiveIons.FileName,
            [&] {
                set.PositiveIons = ParsePositiveIons(positiveIons.Bytes, positiveIons.FileName);
                set.PositiveGroups = ReadIonGroups(positiveIons.Bytes);
            },
            TextFailureText) &&
        Read(
            read, TCatalogueFile::NegativeIons, negativeIons.FileName,
            [&] {
                set.NegativeIons = ParseNegativeIons(negativeIons.Bytes, negativeIons.FileName);
                set.NegativeGroups = ReadIonGroups(negativeIons.Bytes);
            },
            TextFailureText);
    // An empty file name stands for a text that was not given, as with the default arguments;
    // empty bytes under a name are still parsed.
    if (whole && !exclusions.FileName.empty()) {
        Read(
            read, TCatalogueFile::Exclusions, exclusions.FileName,
            [&] {
                set.Exclusions.Rules = ParseExclusions(exclusions.Bytes, set.PositiveIons,
                                                       set.NegativeIons, exclusions.FileName);
            },
            TextFailureText);
    }
    // The flag covers only the catalogues; read.Whole() also turns false when the exclusions have
    // just failed.
    if (whole && read.Whole() && !names.FileName.empty()) {
        Read(
            read, TCatalogueFile::Names, names.FileName,
            [&] {
                set.Names =
                    ParseNames(names.Bytes, names.FileName, set.PositiveIons, set.NegativeIons);
            },
            TextFailureText);
    }
    return read;
}

}  // namespace saltwise
