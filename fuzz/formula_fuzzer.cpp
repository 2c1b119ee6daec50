// CompoundFormula, GCD and LCM on arbitrary charges (the whole 32-bit range)
// and hydrogen counts. With symbols from a small set of letters only, which no
// fix-up touches, the formula is read back and must balance: the positive
// count times its charge equals the negative count times its charge, in the
// lowest ratio, with parentheses exactly where the rules put them.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"

namespace {

using saltwise::fuzz::Require;

// No symbol holds an "H" or a digit, so the formula can be read back unambiguously.
constexpr std::array<std::string_view, 8> PositiveSymbols = {"Na", "K",  "Ca",  "Fe",
                                                             "Al", "Pb", "Xyz", "Abcd"};
constexpr std::array<std::string_view, 8> NegativeSymbols = {"Cl", "O",  "S",   "N",
                                                             "Br", "CN", "Abc", "I"};

int32_t DrawCharge(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(-8, 8)
                               : input.ConsumeIntegral<int32_t>();
}

int32_t DrawHydrogens(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(0, 2)
                               : input.ConsumeIntegral<int32_t>();
}

// A count written after a symbol: none means 1; a written one is 2 or more,
// without leading zeros. Moves `at` past its digits.
uint64_t ReadCount(std::string_view formula, size_t& at) {
    const size_t begin = at;
    uint64_t count = 0;
    while (at < formula.size() && formula[at] >= '0' && formula[at] <= '9') {
        Require(at - begin < 11, "a count of more than 11 digits");
        count = count * 10 + static_cast<uint64_t>(formula[at] - '0');
        ++at;
    }
    if (at == begin) {
        return 1;
    }
    Require(formula[begin] != '0' && count >= 2, "a written count of 0 or 1, or a leading zero");
    return count;
}

// Reads a symbol, bare or in parentheses; tells which.
bool ReadSymbol(std::string_view formula, size_t& at, std::string_view symbol) {
    const std::string enclosed = "(" + std::string(symbol) + ")";
    if (formula.substr(at).starts_with(enclosed)) {
        at += enclosed.size();
        return true;
    }
    Require(formula.substr(at).starts_with(symbol), "the formula does not hold the symbol");
    at += symbol.size();
    return false;
}

bool NegativeNeedsParentheses(std::string_view symbol) {
    return symbol.size() > 2 || (symbol.size() == 2 && !(symbol[1] >= 'a' && symbol[1] <= 'z'));
}

void CheckBalanced(const std::string& formula, std::string_view positive, int64_t p,
                   const std::string& negative, int64_t q) {
    size_t at = 0;
    const bool positiveEnclosed = ReadSymbol(formula, at, positive);
    const uint64_t positiveCount = ReadCount(formula, at);
    const bool negativeEnclosed = ReadSymbol(formula, at, negative);
    const uint64_t negativeCount = ReadCount(formula, at);
    Require(at == formula.size(), "bytes after the negative count");

    Require(positiveCount * static_cast<uint64_t>(p) == negativeCount * static_cast<uint64_t>(q),
            "the formula is not electrically neutral");
    Require(std::gcd(positiveCount, negativeCount) == 1, "counts not in their lowest ratio");
    Require(positiveEnclosed == (positiveCount > 1 && positive.size() > 2),
            "parentheses around the positive ion where the rules put none, or missing");
    Require(negativeEnclosed == (negativeCount > 1 && NegativeNeedsParentheses(negative)),
            "parentheses around the negative ion where the rules put none, or missing");
}

void CheckGcdLcm(int32_t a, int32_t b) {
    const int32_t gcd = saltwise::GCD(a, b);
    if (b == 0) {
        Require(gcd == a, "GCD(a, 0) is not a");
    } else {
        Require(gcd != 0 && int64_t{a} % gcd == 0 && int64_t{b} % gcd == 0,
                "GCD does not divide both numbers");
    }
    saltwise::LCM(a, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool knownSymbols = input.ConsumeBool();
    std::string positive;
    std::string negative;
    if (knownSymbols) {
        positive = input.PickValueInArray(PositiveSymbols);
        negative = input.PickValueInArray(NegativeSymbols);
    } else {
        positive = input.ConsumeRandomLengthString(16);
        negative = input.ConsumeRandomLengthString(16);
    }
    const int32_t positiveCharge = DrawCharge(input);
    const int32_t negativeCharge = DrawCharge(input);
    const int32_t hydrogens = DrawHydrogens(input);
    CheckGcdLcm(positiveCharge, negativeCharge);

    const std::string formula =
        saltwise::CompoundFormula(positive, positiveCharge, negative, negativeCharge, hydrogens);
    if (!knownSymbols) {
        return 0;
    }

    const int64_t attached = hydrogens == 1 || hydrogens == 2 ? hydrogens : 0;
    const std::string prefix = attached == 1 ? "H" : attached == 2 ? "H2" : "";
    const std::string withHydrogens = prefix + negative;
    const int64_t p = positiveCharge < 0 ? -int64_t{positiveCharge} : int64_t{positiveCharge};
    const int64_t shifted = int64_t{negativeCharge} + attached;
    const int64_t q = shifted < 0 ? -shifted : shifted;
    if (p == q || p == 0 || q == 0) {
        Require(formula == positive + withHydrogens,
                "equal or zero magnitudes do not give the bare concatenation");
    } else {
        CheckBalanced(formula, positive, p, withHydrogens, q);
    }
    return 0;
}
