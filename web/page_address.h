// The settings a link to the page carries in its address after "#", such as
// "#seed=1234&mode=name&questions=20": the exercise's settings, read by the
// same rules as everywhere else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exercise/question_type.h"
#include "exercise/settings.h"

namespace saltwise {

// What a link asks for: the exercise's settings, or what is wrong with the link.
struct TPageAddress {
    TExerciseSettings Settings;  // the defaults when Error is not empty
    std::string Error;           // "" when the link is read
    std::string Note;            // "" or how a setting read differs from the link's,
                                 // such as "questions 3 is below the minimum of 10 ..."
};

// Reads the part of the page's address after "#" (with or without the "#"):
// key=value pairs joined by "&", each key one of seed, mode and questions,
// each at most once. Empty pairs are skipped. Error names the first pair that
// is wrong, in the page's words.
TPageAddress ReadPageAddress(std::string_view fragment);

// The address after "#" that ReadPageAddress reads back as this seed, kind and
// number of questions, such as "seed=42&mode=name&questions=20".
std::string PageAddressFragment(uint32_t seed, TQuestionType questionType, int32_t questions);

}  // namespace saltwise
