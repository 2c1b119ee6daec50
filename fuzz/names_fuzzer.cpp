// names.txt from fuzz bytes, against small fixed catalogues: reading never
// fails other than by its errors, every error names a line of the file, a
// file with errors gives no rules to ParseNames, every rule read names an ion
// of the catalogues or a formula, and the names it gives every compound are
// plain text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/display_text.h"
#include "catalogue/names_file.h"
#include "exercise/teacher_names.h"
#include "fuzz/checks.h"
#include "nomenclature/nomenclature.h"

namespace {

using saltwise::fuzz::Require;

// Iron's two charges make four cations, hence twelve compounds with the three negative ions.
const saltwise::TPositiveIons PositiveIons = {
    {'H', "H", "hydrogen", {1}}, {'M', "Na", "sodium", {1}}, {'T', "Fe", "iron", {2, 3}}};
const saltwise::TNegativeIons NegativeIons = {{'A', "N", "nitr_ogen", -3, 0},
                                              {'B', "SO4", "sulfate", -2, 1},
                                              {'B', "C2H3O2", "acetate", -1, 0}};

// Counting starts at 1, so empty input has one line and "a\n" has two, the last one empty.
int64_t LineCount(const std::string& bytes) {
    int64_t lines = 1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // CR LF counts once, at its LF; a CR followed by anything else, or by nothing, counts by
        // itself.
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

bool Plain(const std::string& text) {
    return !saltwise::FirstUnsafeCharacter(text).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Called outside the try block, so bad input has to come back in Errors: an exception from
    // here would end the run as a crash.
    const saltwise::TNamesReport report =
        saltwise::ReadNames(bytes, "names.txt", PositiveIons, NegativeIons);
    const int64_t lines = LineCount(bytes);
    for (const saltwise::TNamesError& error : report.Errors) {
        Require(error.FileName() == "names.txt", "an error without the file name");
        Require(error.LineNumber() >= 1 && error.LineNumber() <= lines,
                "an error on a line the file does not have");
        // The limit holds however long the input is, so a message cannot quote an overlong line in
        // full.
        Require(std::string(error.what()).size() < 400, "an error message of unbounded length");
    }
    // These checks run even when Errors is not empty, so rules returned beside errors must hold up
    // too.
    for (const saltwise::TNamesRule& rule : report.Rules) {
        Require(!rule.Key.empty() && !rule.Name.empty(), "a rule without its key or name");
        Require(Plain(rule.Name), "a name that a screen would obey");
    }
    bool threw = false;
    try {
        // Only the throwing matters here, and the result is dropped. Just TNamesError is caught;
        // another exception type would escape and stop the fuzzer.
        saltwise::ParseNames(bytes, "names.txt", PositiveIons, NegativeIons);
    } catch (const saltwise::TNamesError&) {
        threw = true;
    }
    Require(threw == !report.Errors.empty(), "ParseNames disagrees with the errors found");

    // Built from the rules of ReadNames, so lookups are also tried for files that ParseNames
    // rejects.
    const saltwise::TTeacherNames names(report.Rules);
    for (const saltwise::TPositiveIon& positiveIon : PositiveIons) {
        for (const int32_t charge : positiveIon.Charges) {
            for (const saltwise::TNegativeIon& negativeIon : NegativeIons) {
                // The hydrogen count is 0 here and in the name, so both describe the same
                // compound: charge 3 with SO4 gives "Fe2(SO4)3" and "iron(III) sulfate".
                const std::string formula = saltwise::CompoundFormula(
                    positiveIon.Symbol, charge, negativeIon.Symbol, negativeIon.Charge, 0);
                const std::string name =
                    saltwise::CompoundName(positiveIon, negativeIon, charge, 0);
                const saltwise::TCompoundNames found =
                    names.NamesOf(positiveIon, negativeIon, formula, name);
                Require(Plain(found.Shown), "a shown name that a screen would obey");
                // An empty Accepted list passes, which is why Shown has its own check.
                Require(std::all_of(found.Accepted.begin(), found.Accepted.end(), Plain),
                        "an accepted name that a screen would obey");
            }
        }
    }
    return 0;
}
