/*
 * Picks the catalogue folder by trying places in turn. The lookups take an error code, so a place
 * that cannot be examined counts as absent and the search goes on instead of throwing.
 */
#include "cli/catalogue_folder.h"

#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_files.h"
#include "cli/install_paths.h"

namespace saltwise {

std::string InstalledDataFolder() {
    return std::string(InstalledDataFolderPath);
}

std::string CatalogueFolder(const std::string& dirOption) {
    if (!dirOption.empty()) {
        return dirOption;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(PositiveIonsFileName, ec) || fs::exists(NegativeIonsFileName, ec)) {
        return ".";
    }
    const fs::path installed = InstalledDataFolder();
    if (fs::is_directory(installed, ec)) {
        return installed.string();
    }
    return ".";
}

}  // namespace saltwise
