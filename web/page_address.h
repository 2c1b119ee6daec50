// The settings a link to the page carries in its address after "#", such as
// "#seed=1234&mode=name&questions=20": the exercise's settings, read by the
// same rules as everywhere else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/question_type.h"
#include "exercise/settings.h"
#include "exercise/topics.h"

namespace saltwise {

// What a link asks for: the exercise's settings, or what is wrong with the link.
struct TPageAddress {
    TExerciseSettings Settings;         // the defaults when Error is not empty
    std::optional<std::string> Topics;  // topics=T/B, read once the catalogues are (ReadTopics)
    bool Balance = false;               // balance=1
    std::string Error;                  // "" when the link is read
    std::string Notice;                 // "" or how the rules changed a setting, such as
                                        // "An exercise has at least 10 questions: 5 became 10."
};

// Reads the part of the page's address after "#" (with or without the "#"):
// key=value pairs joined by "&", each key one of seed, mode, questions,
// topics and balance (whose one value is 1), each at most once. Empty pairs are skipped. Error
// names the first pair that is wrong, in the page's words.
TPageAddress ReadPageAddress(std::string_view fragment);

// The address after "#" that ReadPageAddress reads back as this seed, kind,
// number of questions and topics, such as "seed=42&mode=name&questions=20",
// "...&topics=T/B&balance=1"; every topic unbalanced adds nothing.
std::string PageAddressFragment(uint32_t seed, TQuestionType questionType, int32_t questions,
                                const TTopics& topics = {});

}  // namespace saltwise
