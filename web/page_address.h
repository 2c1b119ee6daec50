// The settings a link to the page carries in its address after "#", such as
// "#seed=1234&mode=name&questions=20": the same settings, read by the same
// rules, as saltwise-cli drill's --seed, --mode and --questions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/drill_options.h"
#include "exercise/question_type.h"

namespace saltwise {

// What a link asks for: the drill's options, or what is wrong with the link.
struct TPageAddress {
    TDrillOptions Options;  // the defaults when Error is not empty
    std::string Error;      // "" when the link is read
};

// Reads the part of the page's address after "#" (with or without the "#"):
// key=value pairs joined by "&", each key one of seed, mode and questions,
// each at most once. Empty pairs are skipped. Error names the first pair that
// is wrong, in saltwise-cli drill's words.
TPageAddress ReadPageAddress(std::string_view fragment);

// The address after "#" that ReadPageAddress reads back as this seed, mode and
// number of questions, such as "seed=42&mode=name&questions=20".
std::string PageAddressFragment(uint32_t seed, TQuestionType questionType, int32_t questions);

}  // namespace saltwise
