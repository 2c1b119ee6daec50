#include "cli/catalogue_folder.h"

#include <filesystem>
#include <system_error>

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
    if (fs::exists("anions.txt", ec) || fs::exists("cations.txt", ec)) {
        return ".";
    }
    const fs::path installed = InstalledDataFolder();
    if (fs::is_directory(installed, ec)) {
        return installed.string();
    }
    return ".";
}

}  // namespace saltwise
