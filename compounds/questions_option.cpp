/*
 * Reads the entry's text as a number with a lower bound: "4" gives 10, "25" gives 25.
 */
#include "compounds/questions_option.h"

#include <algorithm>

#include "catalogue/integer.h"

namespace saltwise {

std::optional<int32_t> QuestionsOptionFromEntry(const std::string& entry) {
    if (entry.empty()) {
        return std::nullopt;
    }
    return std::max(StrToInt(entry), kFewestQuestions);
}

}  // namespace saltwise
