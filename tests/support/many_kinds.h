// Catalogues whose exclusions tell every ion apart: n ions a side, "never *
// with *" and one "allow" for each pair i of ions; a table of n * n pairs of
// kinds would wrap a 32-bit size from n = 65,536 on. And catalogues whose
// rules with "*" tell every ion apart: "never" each positive ion with "*",
// and "*" with each negative ion, n * n pairs of wildcard kinds. And one rule
// that names n ions a side, and one more for each pair i that tells its ions
// apart: n * n + n pairs of kinds named on both sides.
#pragma once

#include <cstddef>
#include <string>

#include "tests/support/catalogue_rows.h"

namespace saltwise::test {

struct TManyKinds {
    std::string PositiveIons;
    std::string NegativeIons;
    std::string Exclusions;
};

// A Symbol of four lower-case letters after the capital, one per i.
inline std::string KindSymbol(char capital, std::size_t i) {
    std::string symbol(1, capital);
    for (int letter = 0; letter < 4; ++letter, i /= 26) {
        symbol += static_cast<char>('a' + i % 26);
    }
    return symbol;
}

inline TManyKinds ManyKinds(std::size_t n) {
    TManyKinds kinds{{}, {}, "never * with *\n"};
    for (std::size_t i = 0; i < n; ++i) {
        const std::string positive = KindSymbol('P', i);
        const std::string negative = KindSymbol('N', i);
        kinds.PositiveIons += Row(positive, "pion", "+1") + "\n";
        kinds.NegativeIons += Row(negative, "nide", "-1") + "\n";
        kinds.Exclusions += "allow " + positive + " with " + negative + "\n";
    }
    return kinds;
}

inline TManyKinds ManyWildcardKinds(std::size_t n) {
    TManyKinds kinds;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string positive = KindSymbol('P', i);
        const std::string negative = KindSymbol('N', i);
        kinds.PositiveIons += Row(positive, "pion", "+1") + "\n";
        kinds.NegativeIons += Row(negative, "nide", "-1") + "\n";
        kinds.Exclusions += "never " + positive + " with *\n";
        kinds.Exclusions += "never * with " + negative + "\n";
    }
    return kinds;
}

inline TManyKinds OneRuleOfManyIons(std::size_t n) {
    TManyKinds kinds{{}, {}, "never"};
    std::string negatives;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string positive = KindSymbol('P', i);
        const std::string negative = KindSymbol('N', i);
        kinds.PositiveIons += Row(positive, "pion", "+1") + "\n";
        kinds.NegativeIons += Row(negative, "nide", "-1") + "\n";
        kinds.Exclusions += " " + positive;
        negatives += " " + negative;
    }
    kinds.Exclusions += " with" + negatives + "\n";
    for (std::size_t i = 0; i < n; ++i) {
        kinds.Exclusions += "never " + KindSymbol('P', i) + " with " + KindSymbol('N', i) + "\n";
    }
    return kinds;
}

}  // namespace saltwise::test
