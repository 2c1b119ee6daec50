/*
 * Loads the four files of a folder one after another and hands them over together or not at all.
 * The ion lists come first because the exclusions and the names are read against them, and the
 * first failure stops the rest.
 */
#include "cli/folder_catalogues.h"

#include <exception>
#include <new>
#include <ostream>
#include <utility>

#include "catalogue/errors.h"
#include "cli/cli_options.h"

namespace saltwise {

std::optional<TFolderCatalogues> LoadFolderCatalogues(const std::string& folder,
                                                      std::ostream& err) {
    const std::string positiveIonsPath = CatalogueFilePath(folder, "anions.txt");
    const std::string negativeIonsPath = CatalogueFilePath(folder, "cations.txt");
    const std::string exclusionsPath = CatalogueFilePath(folder, std::string(ExclusionsFileName));
    const std::string namesPath = CatalogueFilePath(folder, std::string(NamesFileName));
    TFolderCatalogues loaded;
    // Moved on before each load, so that the handlers below can name the file that failed.
    std::string loading = positiveIonsPath;
    try {
        loaded.PositiveIons = LoadPositiveIons(positiveIonsPath);
        loading = negativeIonsPath;
        loaded.NegativeIons = LoadNegativeIons(negativeIonsPath);
        loading = exclusionsPath;
        loaded.Exclusions =
            LoadExclusions(exclusionsPath, loaded.PositiveIons, loaded.NegativeIons);
        loading = namesPath;
        loaded.Names = LoadNames(namesPath, loaded.PositiveIons, loaded.NegativeIons);
    } catch (const TRunTimeError& error) {
        err << "saltwise-cli: " << LoadFailureText(loading, error) << "\n";
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // bad_alloc is a std::exception too, so it is caught before that handler; otherwise a lack
        // of memory would be reported as a fault of the file.
        throw;
    } catch (const std::exception& error) {
        err << "saltwise-cli: " << loading << ": " << error.what() << "\n";
        return std::nullopt;
    }
    return loaded;
}

}  // namespace saltwise
