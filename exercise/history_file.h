// The history kept in a file, for the window and saltwise-cli:
// $XDG_STATE_HOME/saltwise/history.txt, or ~/.local/state/saltwise/history.txt
// where XDG_STATE_HOME is unset, empty or not an absolute path.
//
// Every change is made under a lock file beside the history (history.txt.lock,
// made exclusively; one older than StaleLockSeconds is left by a program that
// ended and is broken): read, append, write to history.txt.new, rename over
// the history, release. A full disk or a folder that cannot be written leaves
// the history as it was and no new file behind. A damaged or foreign history
// is renamed to history.txt.damaged-N (the first N free) and a new one begins;
// one written by a newer version is never changed nor moved.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "exercise/history_store.h"

namespace saltwise {

inline constexpr std::string_view HistoryFolderName = "saltwise";
inline constexpr std::string_view HistoryFileName = "history.txt";
// A lock file older than this is broken.
inline constexpr int StaleLockSeconds = 5;
// How long a program waits for another's lock before it gives up.
inline constexpr std::chrono::milliseconds LockPatience{7000};

// Why a history cannot be kept where neither variable gives a folder.
inline constexpr std::string_view NoHistoryFolderText =
    "no folder for the history: neither XDG_STATE_HOME nor HOME is set, so nothing is recorded";

// The history's path for the values of XDG_STATE_HOME and HOME (null when
// unset); "" when neither gives a folder.
std::string HistoryFilePath(const char* stateHome, const char* home);

// The history's path for this program's environment.
std::string HistoryFilePath();

class THistoryFile : public THistoryStore {
public:
    explicit THistoryFile(std::string path);

    THistoryLoad Load() override;
    std::string Append(const TExerciseRecord& record) override;
    std::string Forget() override;

    const std::string& Path() const { return path_; }

private:
    // What a change under the lock does to the history read: a record added,
    // every record forgotten, or only a damaged history kept aside.
    enum class TChange { Append, Forget, KeepAside };
    std::string Change(TChange change, const std::string& recordText);
    // Tells of a newer version's history only once.
    std::string NewerNotice(const THistoryRead& read);

    std::string path_;
    bool toldNewer_ = false;
};

}  // namespace saltwise
