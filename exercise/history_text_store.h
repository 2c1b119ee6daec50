// The history kept as one text, for the page: the browser's storage holds the
// text under StorageKey, and the page's script only stores and fetches it. A
// damaged or foreign text is handed back under a new key to keep beside it;
// one of a newer version is never replaced.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/history_store.h"

namespace saltwise {

// The page's storage key of the history, and the start of a damaged one's.
inline constexpr std::string_view HistoryStorageKey = "saltwise-history";

// One text to store under a key.
struct TStoredText {
    std::string Key;
    std::string Text;
    bool operator==(const TStoredText&) const = default;
};

class THistoryTextStore : public THistoryStore {
public:
    // The text stored so far under HistoryStorageKey ("" for none).
    explicit THistoryTextStore(std::string text) : text_(std::move(text)) {}

    THistoryLoad Load() override;
    std::string Append(const TExerciseRecord& record) override;
    std::string Forget() override;

    // The texts to store since the last call, in order, and forgets them.
    std::vector<TStoredText> TakeWrites();

private:
    // Keeps a damaged or foreign text aside; the notice, or "" when it reads.
    std::string Mend(THistoryRead& read);

    std::string text_;
    std::vector<TStoredText> writes_;
    int32_t asideCount_ = 0;
    bool toldNewer_ = false;
};

}  // namespace saltwise
