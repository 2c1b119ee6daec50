// A folder of its own under the system's temporary folder for the catalogue
// files a benchmark writes, removed with its contents at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace saltwise::bench {

class TTempFolder {
public:
    TTempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("saltwise-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes a file into the folder, or into a subfolder of it, and returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace saltwise::bench
