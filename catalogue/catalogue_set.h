// The files an exercise is drilled from, read together: the two ion catalogues
// and the optional exclusions, from a folder or from bytes a learner opened.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"

namespace saltwise {

// Both catalogues and the exclusions read for them.
struct TCatalogueSet {
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
    TExclusions Exclusions;  // no rules when there is no exclusions file
};

// One file as bytes in memory: the name it is reported by, and its bytes.
struct TCatalogueText {
    std::string FileName;
    std::string Bytes;
};

// Which file of a set failed.
enum class TCatalogueFile { PositiveIons, NegativeIons, Exclusions };

// A file of a set that could not be read.
struct TLoadFailure {
    TCatalogueFile File = TCatalogueFile::PositiveIons;
    std::string Message;  // the error's own message, such as "File not found"
    std::string Text;     // "file:line: message" (LoadFailureText)
};

// What reading a set gave: the files read whole, and the failures in file
// order. A catalogue that failed is left empty; the exclusions are read only
// when both catalogues were.
struct TCatalogueRead {
    TCatalogueSet Set;
    std::vector<TLoadFailure> Failures;

    bool Whole() const { return Failures.empty(); }
};

// Reads anions.txt and cations.txt of a folder, each whether or not the other
// could be read, then its exclusions.txt when both were and the file exists.
TCatalogueRead ReadCatalogueFolder(const std::string& folder);

// Reads catalogue bytes already in memory, and the exclusions when they have a
// file name; stops at the first failure.
TCatalogueRead ReadCatalogueTexts(const TCatalogueText& positiveIons,
                                  const TCatalogueText& negativeIons,
                                  const TCatalogueText& exclusions = {});

}  // namespace saltwise
