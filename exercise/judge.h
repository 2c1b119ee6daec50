// Judging an answer as a teacher would: an answer equal to an accepted text
// is correct; one that equals it once both are brought to one form
// (answer_form.h), or that is another name of it (name_variants.h), is
// correct with a note of the preferred form; any other is false, with one
// hint that tells what went wrong (hints.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/hint_class.h"
#include "exercise/hints.h"
#include "exercise/name_words.h"
#include "exercise/reading.h"

namespace saltwise {

enum class TVerdictKind {
    Exact,   // equal to an accepted text as typed
    Formed,  // equal to one once both are brought to form, or another name of one
    False,
};

struct TVerdict {
    TVerdictKind Kind = TVerdictKind::False;
    // The note of the preferred form ("Written as: zinc iodide", "Systematic
    // name: iron(III) chloride", "Preferred name: potassium acetate") after a
    // Formed answer, the hint after a False one, empty after an Exact one.
    std::string Line;
    // The mistake the hint of a False answer names; None for a correct one.
    THintClass HintClass = THintClass::None;

    bool Correct() const { return Kind != TVerdictKind::False; }
};

// The judge of one pair of catalogues, which it reads answers back into. It
// keeps references to the catalogues, which must outlive it and stay
// unchanged.
class TJudge {
public:
    TJudge(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons);

    // A name typed for a shown formula, against the names accepted for it.
    TVerdict JudgeName(std::string_view answer, const std::vector<std::string>& accepted,
                       const TJudgedCompound& asked);

    // A formula typed for a shown name, against the formulas accepted for it
    // (plain digits).
    TVerdict JudgeFormula(std::string_view answer, const std::vector<std::string>& accepted,
                          const TJudgedCompound& asked) const;

private:
    const TPositiveIons& positiveIons_;
    const TNegativeIons& negativeIons_;
    // The catalogues' names in their compared form, made at the first name
    // that has to be read.
    std::optional<TNameReader> names_;
    // The words of the catalogues' names, made with names_.
    std::optional<TNameWords> words_;
};

}  // namespace saltwise
