// exclusions.txt: the teacher's list of compounds the exercise does not ask.
// Each rule line reads
//   never|allow  positive forms...  with  negative forms...
// and the last rule that covers a compound decides whether it is asked; a
// compound that no rule covers is asked. The file is optional.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/errors.h"
#include "catalogue/symbol_scan.h"

namespace saltwise {

// What a rule does with the compounds it covers.
enum class TExclusionVerb { Never, Allow };

// A positive ion form: "*" (Symbol empty, every positive ion), a Symbol of
// anions.txt (every charge of that ion), or a Symbol with a signed charge
// such as Fe+3 (that charge only).
struct TPositiveForm {
    std::string Symbol;
    std::optional<int32_t> Charge;
    bool operator==(const TPositiveForm&) const = default;
};

// A negative ion form: "*" (Symbol empty, every negative ion), a Symbol of
// cations.txt (every hydrogen count), or that Symbol behind H or H2 to H9,
// such as HSO4 or H2PO4 (that hydrogen count only).
struct TNegativeForm {
    std::string Symbol;
    std::optional<int32_t> Hydrogens;
    bool operator==(const TNegativeForm&) const = default;
};

// One rule line, its forms checked against the catalogues.
struct TExclusionRule {
    TExclusionVerb Verb = TExclusionVerb::Never;
    int64_t Line = 0;  // 1-based line in the file
    std::vector<TPositiveForm> Positives;
    std::vector<TNegativeForm> Negatives;
    bool operator==(const TExclusionRule&) const = default;
};

using TExclusionRules = std::vector<TExclusionRule>;

// A line of exclusions.txt that cannot be used; located at the file and line.
class TExclusionError : public TRunTimeError {
public:
    using TRunTimeError::TRunTimeError;
};

// Everything found in one exclusions file: the rules of the lines without
// errors, and every error in line order.
struct TExclusionsReport {
    TExclusionRules Rules;
    std::vector<TExclusionError> Errors;
    int64_t RuleLines = 0;  // the lines that hold a rule, with or without errors
    TSymbolScan Scan;       // of the catalogues the rules were checked against
};

// The rules of an exclusions file, with the scan of the catalogues that
// checked them: TExclusionMatcher resolves the rules from it without reading
// the catalogues again.
struct TExclusions {
    TExclusionRules Rules;
    TSymbolScan Scan;
};

// Reads an exclusions file for a caller that walks the catalogues itself:
// first the rule lines, then what each catalogue entry holds for the Symbols
// the rules name, then the forms checked against that.
class TExclusionsReader {
public:
    // Reads the lines of bytes, which must outlive the reader; fileName labels the errors.
    TExclusionsReader(std::string_view bytes, std::string fileName);
    ~TExclusionsReader();
    TExclusionsReader(const TExclusionsReader&) = delete;
    TExclusionsReader& operator=(const TExclusionsReader&) = delete;

    // Notes what the next entry of anions.txt, or of cations.txt, holds for the rules.
    void Learn(const TPositiveIon& positiveIon);
    void Learn(const TNegativeIon& negativeIon);
    // Learns every entry of both catalogues.
    void LearnAll(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);
    // The rules of the lines without errors, and every error in line order.
    TExclusionsReport Finish();

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// Reads the rules of an exclusions file and checks every form against the
// catalogues; collects every error. fileName only labels the errors.
TExclusionsReport ReadExclusions(std::string_view bytes, const TPositiveIons& positiveIons,
                                 const TNegativeIons& negativeIons,
                                 const std::string& fileName = std::string(ExclusionsFileName));

// The same, but throws the first error (a file with any error gives no rules).
TExclusionRules ParseExclusions(std::string_view bytes, const TPositiveIons& positiveIons,
                                const TNegativeIons& negativeIons,
                                const std::string& fileName = std::string(ExclusionsFileName));

// Reads the exclusions file fileName; a missing file gives no rules. Throws
// TInOutError when the file exists but cannot be read, TExclusionError on the
// first rule line that cannot be used.
TExclusions LoadExclusions(const std::string& fileName, const TPositiveIons& positiveIons,
                           const TNegativeIons& negativeIons);

}  // namespace saltwise
