/*
 * Replaces the plain digits of a formula with subscript digits, counting them first so that the
 * space can be reserved once.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "nomenclature/nomenclature.h"

namespace saltwise {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string SubscriptFormula(const std::string& formula) {
    // Each subscript digit takes three bytes in place of one.
    const auto digits =
        static_cast<std::size_t>(std::count_if(formula.begin(), formula.end(), IsDigit));
    std::string display;
    // H2SO4 has 5 bytes and 2 digits, so 9 bytes are reserved.
    display.reserve(formula.size() + 2 * digits);
    for (const char c : formula) {
        if (IsDigit(c)) {
            display += SubscriptDigits[static_cast<std::size_t>(c - '0')];
        } else {
            display += c;
        }
    }
    return display;
}

}  // namespace saltwise
