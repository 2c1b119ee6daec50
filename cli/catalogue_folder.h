// Where saltwise-cli reads the ion catalogues from.
#pragma once

#include <string>

namespace saltwise {

// The folder to read anions.txt and cations.txt from: dirOption when it is not
// empty; else the current folder when it holds either catalogue; else the
// installed data folder when it exists; else the current folder.
std::string CatalogueFolder(const std::string& dirOption);

// The data folder of an installed Saltwise (<prefix>/share/saltwise).
std::string InstalledDataFolder();

}  // namespace saltwise
