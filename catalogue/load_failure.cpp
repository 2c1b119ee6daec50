#include "catalogue/load_failure.h"

#include <filesystem>
#include <system_error>

#include "catalogue/display_text.h"

namespace saltwise {

std::string TextFailureText(const std::string& fileName, const TRunTimeError& error) {
    if (dynamic_cast<const TOutOfMemoryError*>(&error) != nullptr) {
        return error.what();  // names the file already
    }
    const std::string where =
        error.LineNumber() > 0 ? fileName + ":" + std::to_string(error.LineNumber()) : fileName;
    // A conversion error quotes catalogue bytes.
    return where + ": " + DisplayText(error.what());
}

std::string LoadFailureText(const std::string& path, const TRunTimeError& error) {
    std::string text = TextFailureText(path, error);
    if (dynamic_cast<const TOutOfMemoryError*>(&error) != nullptr) {
        return text;
    }
    const std::filesystem::path file(path);
    if (error.what() == FileNotFoundText && !file.has_parent_path()) {
        std::error_code ec;
        const std::filesystem::path current = std::filesystem::current_path(ec);
        text += " (looked in the current folder" + (ec ? "" : ", " + current.string()) + ")";
    }
    return text;
}

std::string CatalogueFilePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || folder == ".") {
        return fileName;
    }
    return (std::filesystem::path(folder) / fileName).string();
}

}  // namespace saltwise
