/*
 * Chooses the folder the ion catalogues are read from and words the message for catalogues that
 * were not found. The search records the folders it looks in, the current one first, and the
 * message goes by the length of that record: one entry means that only the current folder was
 * tried. A folder given as an option skips the search.
 */
#include "catalogue/catalogue_folder.h"

#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_files.h"
#include "catalogue/errors.h"
#include "catalogue/install_paths.h"
#include "catalogue/load_failure.h"

namespace saltwise {
namespace {

// The current folder by its full path, or in words when it cannot be told.
std::string CurrentFolderPath() {
    // With an error code, a current folder that has been deleted does not throw here.
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    return ec ? std::string("the current folder") : current.string();
}

bool IsNotFoundCatalogue(const TLoadFailure& failure) {
    return (failure.File == TCatalogueFile::PositiveIons ||
            failure.File == TCatalogueFile::NegativeIons) &&
           failure.Message == FileNotFoundText;
}

std::string FileName(TCatalogueFile file) {
    return std::string(file == TCatalogueFile::PositiveIons ? PositiveIonsFileName
                                                            : NegativeIonsFileName);
}

}  // namespace

std::string InstalledDataFolder() {
    return std::string(InstalledDataFolderPath);
}

TCatalogueSearch FindCatalogueFolder(const std::string& installedFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    TCatalogueSearch search{".", {CurrentFolderPath()}};
    // Either file is enough, so a folder with only anions.txt is still chosen and the installed
    // one is not tried.
    if (fs::exists(PositiveIonsFileName, ec) || fs::exists(NegativeIonsFileName, ec)) {
        return search;
    }
    search.LookedIn.push_back(installedFolder);
    // The folder is already recorded as looked in, so the message names it even when it does not
    // exist and "." stays chosen.
    if (fs::is_directory(installedFolder, ec)) {
        search.Folder = installedFolder;
    }
    return search;
}

std::string CatalogueFolder(const std::string& dirOption) {
    if (!dirOption.empty()) {
        return dirOption;
    }
    return FindCatalogueFolder(InstalledDataFolder()).Folder;
}

std::string CataloguesNotFoundText(const TCatalogueSearch& search,
                                   const std::vector<TLoadFailure>& failures) {
    // Past this check the first failure is a missing catalogue, so the list below has at least the
    // one name that front() needs.
    if (failures.empty() || !IsNotFoundCatalogue(failures.front())) {
        return {};
    }
    std::vector<std::string> missing;
    for (const TLoadFailure& failure : failures) {
        if (IsNotFoundCatalogue(failure)) {
            missing.push_back(FileName(failure.File));
        }
    }
    std::string text = missing.size() == 1 ? "The ion catalogue " + missing.front() + " was"
                                           : "The ion catalogues " + missing.front() + " and " +
                                                 missing.back() + " were";
    if (search.LookedIn.size() == 1) {
        return text + " not found in the current folder (" + search.LookedIn.front() + ")";
    }
    return text + " found neither in the current folder (" + search.LookedIn.front() +
           ") nor in the installed data folder (" + search.LookedIn.back() + ")";
}

}  // namespace saltwise
