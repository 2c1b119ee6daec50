// The names of names.txt as the exercise uses them: the name a compound is
// shown and corrected by, the names it never shows, and the names it accepts
// beside its own. Without rules every function gives the program's own names.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/names_file.h"

namespace saltwise {

// What the teacher's names change for one compound.
struct TCompoundNames {
    std::string Shown;                  // the name shown and given as the correction
    std::vector<std::string> Accepted;  // names accepted beside the program's, in file order
    std::vector<std::string> Hidden;    // names never shown
};

class TTeacherNames {
public:
    TTeacherNames() = default;
    explicit TTeacherNames(TNamesRules rules);

    // True when there are no rules.
    bool Empty() const { return rules_.empty(); }

    // The names of the compound of these ions whose formula and own name
    // (CompoundName) are formula and name. An ion's added name stands in
    // place of the ion's own where that begins or ends the name or its
    // alternate: ethanoate for acetate gives sodium ethanoate, and nothing for
    // acetic acid. Accepted leaves out the own name, its alternate and Shown.
    TCompoundNames NamesOf(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon,
                           const std::string& formula, const std::string& name) const;
    // The name shown for the compound of formula whose own name is name: the
    // teacher's choice; else, when the own name is hidden, its alternate
    // (AlternateName) unless that is hidden too; else the own name.
    std::string ShownName(const std::string& formula, const std::string& name) const;
    // False when the teacher hides text for the compound of formula.
    bool Shows(const std::string& formula, const std::string& text) const;

private:
    TNamesRules rules_;
};

}  // namespace saltwise
