/*
 * Holds the history as one text in memory and queues each change as a key and its new text, which
 * the caller fetches with TakeWrites. Load, Append and Forget first call Mend, which reads the
 * text and moves a damaged or foreign one to another key, so that they go on with a readable or
 * empty history.
 */
#include "exercise/history_text_store.h"

#include <utility>

namespace saltwise {

std::string THistoryTextStore::Mend(THistoryRead& read) {
    read = ReadHistory(text_);
    switch (read.Status) {
        case THistoryStatus::Read:
            return {};
        case THistoryStatus::Newer:
            if (toldNewer_) {
                return {};
            }
            toldNewer_ = true;
            return HistoryReadNotice(read, "this browser's storage", "");
        case THistoryStatus::Damaged:
        case THistoryStatus::Foreign:
            break;
    }
    // The time in the key keeps it apart from those of earlier visits.
    const std::string aside = std::string(HistoryStorageKey) + ".damaged-" + TimeStampNow() + "-" +
                              std::to_string(++asideCount_);
    // Queued before the empty text for the main key, so that the old history comes first. The
    // clear is needed as a moved-from string may hold anything.
    writes_.push_back({aside, std::move(text_)});
    text_.clear();
    writes_.push_back({std::string(HistoryStorageKey), text_});
    std::string notice = HistoryReadNotice(read, "this browser's storage", aside);
    read = ReadHistory(text_);
    return notice;
}

THistoryLoad THistoryTextStore::Load() {
    THistoryRead read;
    std::string notice = Mend(read);
    return {read.Status == THistoryStatus::Read ? std::move(read.History) : THistory{},
            std::move(notice)};
}

std::string THistoryTextStore::Append(const TExerciseRecord& record) {
    THistoryRead read;
    std::string notice = Mend(read);
    // After Mend only a newer version's history is not Read; it stays untouched.
    if (read.Status != THistoryStatus::Read) {
        return notice;
    }
    if (text_.empty()) {
        text_ = std::string(HistoryVersionLine) + '\n';
    } else if (text_.back() != '\n') {
        text_ += '\n';
    }
    text_ += RecordText(record);
    writes_.push_back({std::string(HistoryStorageKey), text_});
    return notice;
}

std::string THistoryTextStore::Forget() {
    THistoryRead read;
    std::string notice = Mend(read);
    if (read.Status != THistoryStatus::Read) {
        return notice;
    }
    text_.clear();
    writes_.push_back({std::string(HistoryStorageKey), text_});
    return notice;
}

std::vector<TStoredText> THistoryTextStore::TakeWrites() {
    // Leaves the queue empty, so no write is handed out twice.
    return std::exchange(writes_, {});
}

}  // namespace saltwise
