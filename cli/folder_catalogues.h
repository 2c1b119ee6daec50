// The ion catalogues and the exclusions of one folder, loaded for a subcommand
// that drills or draws from them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/exclusions.h"
#include "catalogue/names_file.h"

namespace saltwise {

struct TFolderCatalogues {
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
    TExclusions Exclusions;  // no rules when the folder has no exclusions.txt
    TNamesRules Names;       // none when the folder has no names.txt
};

// Loads anions.txt, cations.txt, exclusions.txt and names.txt from folder, in
// that order.
// On the first failure writes "saltwise-cli: <file>:<line>: <message>" to err
// and returns nothing. Running out of memory outside the loaders is left to the
// caller.
std::optional<TFolderCatalogues> LoadFolderCatalogues(const std::string& folder, std::ostream& err);

}  // namespace saltwise
