// Where the faces read the ion catalogues from when no folder is named: the
// current folder first, then the data folder of an installed Saltwise.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue_set.h"

namespace saltwise {

// The folder chosen for the catalogues and the folders looked in for it.
struct TCatalogueSearch {
    std::string Folder;                 // "." for the current folder, else the installed one
    std::vector<std::string> LookedIn;  // by full path, the current folder first
};

// The data folder of an installed Saltwise (<prefix>/share/saltwise).
std::string InstalledDataFolder();

// The current folder when it holds anions.txt or cations.txt; else
// installedFolder when it is a folder; else the current folder. The installed
// folder is looked in only when the current folder holds neither catalogue.
TCatalogueSearch FindCatalogueFolder(const std::string& installedFolder);

// The folder to read the catalogues from: dirOption when it is not empty,
// else the folder FindCatalogueFolder chooses with the installed data folder.
std::string CatalogueFolder(const std::string& dirOption);

// In plain words, the catalogues among the failures that were not found and
// the folders they were looked for in, as "The ion catalogues anions.txt and
// cations.txt were found neither in the current folder (/root) nor in the
// installed data folder (/usr/share/saltwise)"; "" unless the first failure is
// a catalogue that was not found.
std::string CataloguesNotFoundText(const TCatalogueSearch& search,
                                   const std::vector<TLoadFailure>& failures);

}  // namespace saltwise
