/*
 * Turns exceptions into one-line messages for the user. FailureText sorts an error by its type and
 * hands a located run-time error to TextFailureText, which puts the file and line in front;
 * LoadFailureText adds the folder searched to that same text. Messages that may quote file bytes
 * go through DisplayText.
 */
#include "catalogue/load_failure.h"

#include <filesystem>
#include <new>
#include <stdexcept>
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
        // With an error code current_path does not throw; if it fails, the message leaves out the
        // folder's path.
        std::error_code ec;
        const std::filesystem::path current = std::filesystem::current_path(ec);
        text += " (looked in the current folder" + (ec ? "" : ", " + current.string()) + ")";
    }
    return text;
}

std::string FailureText(const std::exception& error, const std::string& fileName) {
    if (dynamic_cast<const TOutOfMemoryError*>(&error) != nullptr) {
        return error.what();  // names the file already
    }
    // The standard library's own memory errors carry no file name, so the wording of
    // TOutOfMemoryError is borrowed for them.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
        dynamic_cast<const std::length_error*>(&error) != nullptr) {
        return fileName.empty() ? std::string(NotEnoughMemoryText)
                                : TOutOfMemoryError(fileName).what();
    }
    if (const auto* runTimeError = dynamic_cast<const TRunTimeError*>(&error)) {
        // The file named in the error wins over the caller's, which only fills in when the error
        // has none.
        const std::string& where =
            runTimeError->FileName().empty() ? fileName : runTimeError->FileName();
        return where.empty() ? DisplayText(error.what()) : TextFailureText(where, *runTimeError);
    }
    return fileName.empty() ? DisplayText(error.what())
                            : fileName + ": " + DisplayText(error.what());
}

// The bare name also has no parent path, which is what LoadFailureText tests before it mentions
// the current folder.
std::string CatalogueFilePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || folder == ".") {
        return fileName;
    }
    return (std::filesystem::path(folder) / fileName).string();
}

}  // namespace saltwise
