// The files an exercise is drilled from, read together: the two ion catalogues,
// the optional exclusions and the optional teacher's names, from a folder or
// from bytes a learner opened.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"
#include "catalogue/ion_groups.h"
#include "catalogue/names_file.h"

namespace saltwise {

// Both catalogues and the exclusions read for them.
struct TCatalogueSet {
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
    TIonGroups PositiveGroups;  // the header lines of anions.txt
    TIonGroups NegativeGroups;  // the header lines of cations.txt
    TExclusions Exclusions;     // no rules when there is no exclusions file
    TNamesRules Names;          // none when there is no names file
};

// One file as bytes in memory: the name it is reported by, and its bytes.
struct TCatalogueText {
    std::string FileName;
    std::string Bytes;
};

// Which file of a set failed.
enum class TCatalogueFile { PositiveIons, NegativeIons, Exclusions, Names };

// A file of a set that could not be read.
struct TLoadFailure {
    TCatalogueFile File = TCatalogueFile::PositiveIons;
    std::string Message;  // the error's own message, such as "File not found"
    std::string Text;     // "file:line: message" (LoadFailureText)
};

// What reading a set gave: the files read whole, and the failures in file
// order. A catalogue that failed is left empty; the exclusions and the names
// are read only when both catalogues were.
struct TCatalogueRead {
    TCatalogueSet Set;
    std::vector<TLoadFailure> Failures;

    bool Whole() const { return Failures.empty(); }
};

// Reads anions.txt and cations.txt of a folder, each whether or not the other
// could be read, then its exclusions.txt and names.txt when both were and the
// files exist.
TCatalogueRead ReadCatalogueFolder(const std::string& folder);

// Reads catalogue bytes already in memory, and the exclusions and the names
// when they have a file name; stops at the first failure.
TCatalogueRead ReadCatalogueTexts(const TCatalogueText& positiveIons,
                                  const TCatalogueText& negativeIons,
                                  const TCatalogueText& exclusions = {},
                                  const TCatalogueText& names = {});

}  // namespace saltwise
