// names.txt: a teacher's own names, beside the catalogues. Each rule line reads
//   name    FORMULA NAME       the compound is shown and corrected as NAME
//   accept  FORMULA NAME       NAME is accepted for the compound as well
//   hide    FORMULA NAME       NAME is accepted but never shown for the compound
//   accept  ion SYMBOL NAME    NAME is accepted for the ion wherever its own
//                              name stands in a compound's name
// with "#" starting a comment and blank lines skipped, as in exclusions.txt.
// A FORMULA is written as the program writes it, with plain digits (NH3,
// Ca(OH)2); a NAME is the rest of the line, its words parted by one blank.
// The file is optional.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/errors.h"

namespace saltwise {

// What a line of names.txt does.
enum class TNamesVerb {
    Name,       // the name shown and given as the correction for a compound
    Accept,     // another accepted name of a compound
    Hide,       // a name of a compound that is never shown
    AcceptIon,  // another accepted name of an ion
};

// One rule line: the verb, the formula (or the ion's Symbol) and the name.
struct TNamesRule {
    TNamesVerb Verb = TNamesVerb::Accept;
    int64_t Line = 0;  // 1-based line in the file
    std::string Key;   // the compound's formula, or the ion's Symbol
    std::string Name;  // its words parted by one blank
    bool operator==(const TNamesRule&) const = default;
};

using TNamesRules = std::vector<TNamesRule>;

// A line of names.txt that cannot be used; located at the file and line.
class TNamesError : public TRunTimeError {
public:
    using TRunTimeError::TRunTimeError;
};

// Everything found in one names file: the rules of the lines without errors,
// and every error in line order.
struct TNamesReport {
    TNamesRules Rules;
    std::vector<TNamesError> Errors;
    int64_t RuleLines = 0;  // the lines that hold a rule, with or without errors
};

inline constexpr std::string_view NamesFileName = "names.txt";

// Reads the rules of a names file and checks the ions they name against the
// catalogues; collects every error. fileName only labels the errors.
TNamesReport ReadNames(std::string_view bytes, const std::string& fileName,
                       const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

// The same, but throws the first error (a file with any error gives no rules).
TNamesRules ParseNames(std::string_view bytes, const std::string& fileName,
                       const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

// Reads the names file fileName; a missing file gives no rules. Throws
// TInOutError when the file exists but cannot be read, TNamesError on the
// first line that cannot be used.
TNamesRules LoadNames(const std::string& fileName, const TPositiveIons& positiveIons,
                      const TNegativeIons& negativeIons);

// What saltwise-cli check reports of a names file.
struct TNamesFindings {
    std::vector<TNamesError> Errors;  // each located at the file and its line, in line order
    int64_t RuleLines = 0;
};

// Checks a names file against the catalogues; fileName labels the errors.
TNamesFindings CheckNamesFile(std::string_view bytes, const std::string& fileName,
                              const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

}  // namespace saltwise
