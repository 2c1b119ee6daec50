/*
 * Keeps the history in a file that several running programs may share. Load reads without the lock
 * and asks Change for it only when the file is damaged or foreign; Append and Forget go through
 * Change at once. Change holds the lock from its own reading of the file to the rename, so that a
 * record another program added since Load is carried over. Failures come back as text for the
 * learner.
 */
#include "exercise/history_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace saltwise {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds LockRetry{15};

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The bytes of a file; nothing when it does not exist; a failure as problem.
std::optional<std::string> ReadBytes(const std::string& path, std::string& problem) {
    // An empty result has two meanings, so callers test problem: left empty, the file is missing,
    // as before the first record.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (errno != ENOENT) {
            problem = "cannot read it: " + ErrnoText(errno);
        }
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        problem = "cannot read it: " + ErrnoText(error);
        return std::nullopt;
    }
    return bytes;
}

// Writes text to path's temporary file and renames it over path; "" or why
// it failed, the temporary file then removed.
std::string WriteReplacing(const std::string& path, const std::string& text) {
    // Beside path, so that the rename stays within one file system. The name is fixed, so the
    // caller must hold the lock.
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return "cannot create " + temporary + ": " + ErrnoText(errno);
    }
    // fwrite may only fill the buffer; fflush makes a full disk show before the rename.
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && !closed) {
        error = errno;
    }
    if (!written || !closed) {
        std::remove(temporary.c_str());
        return "cannot write " + temporary + ": " + ErrnoText(error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        std::remove(temporary.c_str());
        return "cannot rename " + temporary + ": " + ErrnoText(error);
    }
    return {};
}

// The lock beside a history, held while it lives.
class THistoryLock {
public:
    explicit THistoryLock(std::string path) : path_(std::move(path)) {}
    // A copy's destructor would remove the lock file while the first object still relies on it.
    THistoryLock(const THistoryLock&) = delete;
    THistoryLock& operator=(const THistoryLock&) = delete;
    ~THistoryLock() {
        // After a failed Take the file, if there is one, belongs to another program and must stay.
        if (held_) {
            std::remove(path_.c_str());
        }
    }

    // Takes the lock, breaking a stale one; "" or why it cannot be taken.
    std::string Take() {
        // The wait of 7 seconds outlasts the 5 after which a lock is stale, so one left behind can
        // be broken before the wait ends.
        const auto giveUp = std::chrono::steady_clock::now() + LockPatience;
        for (;;) {
            // The x makes fopen fail when the file exists, so testing and taking are one step. The
            // file's existence is the lock, hence the immediate close.
            if (std::FILE* file = std::fopen(path_.c_str(), "wx")) {
                std::fclose(file);
                held_ = true;
                return {};
            }
            const int error = errno;
            if (error != EEXIST) {
                return "cannot create " + path_ + ": " + ErrnoText(error);
            }
            if (Stale()) {
                std::remove(path_.c_str());
                continue;
            }
            if (std::chrono::steady_clock::now() >= giveUp) {
                return path_ + " is held by another Saltwise";
            }
            std::this_thread::sleep_for(LockRetry);
        }
    }

private:
    // The lock file is not written again once made, so its age counts from the taking. A time that
    // cannot be read, as when the lock was just released, counts as not stale, and Take tries
    // again.
    bool Stale() const {
        std::error_code error;
        const fs::file_time_type written = fs::last_write_time(path_, error);
        return !error &&
               fs::file_time_type::clock::now() - written > std::chrono::seconds(StaleLockSeconds);
    }

    std::string path_;
    bool held_ = false;
};

// Renames a history that cannot be read to the first free name.damaged-N;
// the new name, or nothing when it cannot be renamed.
std::optional<std::string> KeepAside(const std::string& path) {
    for (int number = 1; number < 10000; ++number) {
        const std::string aside = path + ".damaged-" + std::to_string(number);
        std::error_code error;
        // rename would replace a file of that name, so taken names, and those that cannot be
        // checked, are passed over.
        if (fs::exists(aside, error) || error) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// With stateHome "/s" this gives /s/saltwise/history.txt; with "s" or "" and home "/h" it gives
// /h/.local/state/saltwise/history.txt.
std::string HistoryFilePath(const char* stateHome, const char* home) {
    fs::path folder;
    if (stateHome != nullptr && fs::path(stateHome).is_absolute()) {
        folder = stateHome;
    } else if (home != nullptr && *home != '\0') {
        folder = fs::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return (folder / HistoryFolderName / HistoryFileName).string();
}

std::string HistoryFilePath() {
    return HistoryFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

THistoryFile::THistoryFile(std::string path) : path_(std::move(path)) {}

std::string THistoryFile::NewerNotice(const THistoryRead& read) {
    // Load and Change share the flag: once told, later calls return "" though the file is left
    // unchanged.
    if (toldNewer_) {
        return {};
    }
    toldNewer_ = true;
    return HistoryReadNotice(read, path_, "");
}

THistoryLoad THistoryFile::Load() {
    std::string problem;
    const std::optional<std::string> bytes = ReadBytes(path_, problem);
    if (!problem.empty()) {
        return {{}, "Your progress could not be read from " + path_ + ": " + problem + "."};
    }
    THistoryRead read = ReadHistory(bytes.value_or(""));
    switch (read.Status) {
        case THistoryStatus::Read:
            return {std::move(read.History), ""};
        case THistoryStatus::Newer:
            return {{}, NewerNotice(read)};
        case THistoryStatus::Damaged:
        case THistoryStatus::Foreign:
            break;
    }
    // Kept aside under the lock, unless another program has replaced it meanwhile.
    std::string notice = Change(TChange::KeepAside, {});
    if (!notice.empty()) {
        return {{}, std::move(notice)};
    }
    // An empty notice means that Change moved nothing, as the file was replaced after the first
    // reading. It is read again, and one of a newer version gives an empty history.
    read = ReadHistory(ReadBytes(path_, problem).value_or(""));
    return {read.Status == THistoryStatus::Read ? std::move(read.History) : THistory{}, ""};
}

std::string THistoryFile::Append(const TExerciseRecord& record) {
    return Change(TChange::Append, RecordText(record));
}

std::string THistoryFile::Forget() {
    return Change(TChange::Forget, {});
}

std::string THistoryFile::Change(TChange change, const std::string& recordText) {
    const fs::path folder = fs::path(path_).parent_path();
    std::error_code error;
    // A bare file name has no parent folder to create. The folder must exist before the lock,
    // whose file lies in it.
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            return HistoryWriteNotice(path_,
                                      "cannot create " + folder.string() + ": " + error.message());
        }
    }
    // Held until the function returns, on whichever path.
    THistoryLock lock(path_ + ".lock");
    if (std::string failure = lock.Take(); !failure.empty()) {
        return HistoryWriteNotice(path_, failure);
    }
    std::string problem;
    std::optional<std::string> bytes = ReadBytes(path_, problem);
    if (!problem.empty()) {
        return HistoryWriteNotice(path_, problem);
    }
    std::string text = std::move(bytes).value_or("");
    const THistoryRead read = ReadHistory(text);
    std::string notice;
    switch (read.Status) {
        case THistoryStatus::Read:
            break;
        case THistoryStatus::Newer:
            return NewerNotice(read);
        case THistoryStatus::Damaged:
        case THistoryStatus::Foreign: {
            const std::optional<std::string> aside = KeepAside(path_);
            if (!aside) {
                return HistoryWriteNotice(path_,
                                          "it cannot be read, nor be kept aside under "
                                          "another name: " +
                                              ErrnoText(errno));
            }
            notice = HistoryReadNotice(read, path_, *aside);
            // With the old file moved away, the rest goes on as for a missing one.
            text.clear();
            break;
        }
    }
    if (change == TChange::KeepAside) {
        return notice;
    }
    if (change == TChange::Forget) {
        if (text.empty()) {
            return notice;  // nothing kept to forget
        }
        // Forgetting drops the old text and, as recordText is empty, leaves a file with the
        // version line alone.
        text.clear();
    }
    if (text.empty()) {
        text = std::string(HistoryVersionLine) + '\n';
    } else if (text.back() != '\n') {
        // Without it the record would run on from a last line that lacks its line feed.
        text += '\n';
    }
    text += recordText;
    if (std::string failure = WriteReplacing(path_, text); !failure.empty()) {
        const std::string written = HistoryWriteNotice(path_, failure);
        // The old file has already been moved aside, so that is told as well.
        return notice.empty() ? written : notice + "\n" + written;
    }
    return notice;
}

}  // namespace saltwise
