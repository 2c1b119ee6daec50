// exclusions.txt from fuzz bytes, against small fixed catalogues: reading
// never fails other than by its errors, every error names a line of the
// file, a file with errors gives no rules to ParseExclusions, and every rule
// read names only ions of the catalogues, which the matcher then answers for
// every compound without fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/exclusions.h"
#include "fuzz/checks.h"

namespace {

using saltwise::fuzz::Require;

// Fe alone has two charges here, so a form that names a charge can cover one of its compounds and
// leave the other.
const saltwise::TPositiveIons PositiveIons = {{'H', "H", "hydrogen", {1}},
                                              {'M', "Na", "sodium", {1}},
                                              {'T', "Fe", "iron", {2, 3}},
                                              {'P', "Hg2", "mercury(I)", {2}}};
// SO4 stands twice with different hydrogen limits, so a form that names the symbol can mean more
// than one entry. HPO3 begins with H itself, next to PO4, which takes up to 2 hydrogens.
const saltwise::TNegativeIons NegativeIons = {{'A', "Cl", "chlor_ine", -1, 0},
                                              {'B', "SO4", "sulfate", -2, 0},
                                              {'B', "SO4", "sulfate", -2, 1},
                                              {'B', "PO4", "phosphate", -3, 2},
                                              {'B', "HPO3", "phosphonate", -2, 0}};

// Counting starts at 1, so empty bytes have one line and a final line end opens one more, empty
// line. The result is the upper bound for the line numbers of errors.
int64_t LineCount(const std::string& bytes) {
    int64_t lines = 1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A carriage return counts unless a line feed follows, which then counts for both.
        // "a\r\nb" gives 2 lines, "\r\r\n" gives 3.
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Called outside any try: bad lines must come back in report.Errors, and an exception would
    // end the run.
    const saltwise::TExclusionsReport report =
        saltwise::ReadExclusions(bytes, PositiveIons, NegativeIons, "exclusions.txt");
    const int64_t lines = LineCount(bytes);
    for (const saltwise::TExclusionError& error : report.Errors) {
        Require(error.FileName() == "exclusions.txt", "an error without the file name");
        Require(error.LineNumber() >= 1 && error.LineNumber() <= lines,
                "an error on a line the file does not have");
        Require(std::string(error.what()).size() < 400, "an error message of unbounded length");
    }
    for (const saltwise::TExclusionRule& rule : report.Rules) {
        Require(!rule.Positives.empty() && !rule.Negatives.empty(), "a rule with an empty side");
        for (const saltwise::TPositiveForm& form : rule.Positives) {
            // An empty Symbol is the form for any ion, so there is no catalogue entry to look for.
            Require(form.Symbol.empty() || std::any_of(PositiveIons.begin(), PositiveIons.end(),
                                                       [&](const saltwise::TPositiveIon& a) {
                                                           return a.Symbol == form.Symbol;
                                                       }),
                    "a positive form that names no positive ion");
        }
        for (const saltwise::TNegativeForm& form : rule.Negatives) {
            Require(form.Symbol.empty() || std::any_of(NegativeIons.begin(), NegativeIons.end(),
                                                       [&](const saltwise::TNegativeIon& c) {
                                                           return c.Symbol == form.Symbol;
                                                       }),
                    "a negative form that names no negative ion");
        }
    }
    bool threw = false;
    // Just TExclusionError is caught. Another exception type leaves the function and ends the run
    // as a crash.
    try {
        saltwise::ParseExclusions(bytes, PositiveIons, NegativeIons);
    } catch (const saltwise::TExclusionError&) {
        threw = true;
    }
    Require(threw == !report.Errors.empty(), "ParseExclusions disagrees with the errors found");

    // The matcher gets the rules read even when other lines had errors, so a partly bad file is
    // exercised too.
    const saltwise::TExclusionMatcher matcher(PositiveIons, NegativeIons, report.Rules);
    for (size_t a = 0; a < PositiveIons.size(); ++a) {
        for (size_t k = 0; k < PositiveIons[a].Charges.size(); ++k) {
            for (size_t c = 0; c < NegativeIons.size(); ++c) {
                for (int32_t h = 0; h <= NegativeIons[c].MaxH; ++h) {
                    // The answer is dropped, as the call itself is the test. The second field is
                    // the place in Charges, not the charge: for Fe, k = 1 means charge 3. The
                    // loops make 5 * 8 = 40 calls.
                    matcher.Asks(saltwise::TCompound{static_cast<int32_t>(a),
                                                     static_cast<int32_t>(k),
                                                     static_cast<int32_t>(c), h});
                }
            }
        }
    }
    return 0;
}
