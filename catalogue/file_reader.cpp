#include "catalogue/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "catalogue/errors.h"

namespace saltwise {
namespace {

constexpr std::size_t ReadChunk = 64 * 1024;

[[noreturn]] void Fail(const std::string& fileName, const std::string& message) {
    TInOutError error(message);
    error.SetLocation(fileName, 0);
    throw error;
}

// The message for a failed system call, by its errno.
std::string DescribeFailure(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return std::string(FileNotFoundText);
        case EACCES:
        case EPERM:
            return "Access denied";
        default:
            return std::strerror(errorNumber);
    }
}

// An open file descriptor, closed when it goes out of scope.
class TFileHandle {
public:
    explicit TFileHandle(int descriptor) : descriptor_(descriptor) {}
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    ~TFileHandle() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int Descriptor() const { return descriptor_; }

    // Closes now; returns 0, or the errno of a failed close.
    int Close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        // After EINTR the descriptor is released on Linux; nothing was lost.
        return result == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int descriptor_;
};

// Opens without blocking (a FIFO or a device must not hang the load) and without
// becoming the controlling terminal.
TFileHandle OpenForReading(const std::string& fileName) {
    int descriptor = -1;
    do {
        descriptor = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        Fail(fileName, DescribeFailure(errno));
    }
    return TFileHandle(descriptor);
}

// The size of the open file, which must be a regular file.
std::size_t RegularFileSize(const TFileHandle& file, const std::string& fileName) {
    struct stat status {};
    if (::fstat(file.Descriptor(), &status) != 0) {
        Fail(fileName, DescribeFailure(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        Fail(fileName, std::strerror(EISDIR));
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(fileName, "Not a regular file");
    }
    return status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

// Reads to the end of the file. The buffer starts at the size the file had when
// opened, one byte more so that growth is seen, and grows if the file does.
std::string ReadToEnd(const TFileHandle& file, const std::string& fileName, std::size_t sizeHint) {
    std::string bytes(sizeHint + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() + std::max(bytes.size(), ReadChunk));
        }
        const ssize_t count =
            ::read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(fileName, DescribeFailure(errno));
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::string ReadWholeFile(const std::string& fileName) {
    TFileHandle file = OpenForReading(fileName);
    std::string bytes = ReadToEnd(file, fileName, RegularFileSize(file, fileName));
    if (const int failure = file.Close(); failure != 0) {
        Fail(fileName, DescribeFailure(failure));
    }
    return bytes;
}

std::optional<std::string> ReadFileIfPresent(const std::string& fileName) {
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0 && errno == ENOENT) {
        return std::nullopt;
    }
    return ReadWholeFile(fileName);
}

}  // namespace saltwise
