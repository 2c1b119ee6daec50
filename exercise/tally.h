// What an exercise tells of a learner, question by question: for each ion
// asked (with its charge, as Fe³⁺ and Fe²⁺ are learnt apart) and for each kind
// of mistake a question gave room for, how often it was asked and how often
// it was right. The weak spots at an exercise's end and the saved history are
// both made of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/mistake_kind.h"
#include "exercise/question_type.h"
#include "exercise/review.h"

namespace saltwise {

// How often one ion or one kind of mistake was asked, and right.
struct TTallyCount {
    std::string Key;  // the ion as printed (Fe³⁺, SO₄²⁻), or MistakeKindKey
    int32_t Asked = 0;
    int32_t Right = 0;
    bool operator==(const TTallyCount&) const = default;
};

// The counts of a run of questions: ions and kinds in the order first met.
struct TTally {
    std::vector<TTallyCount> Ions;
    std::vector<TTallyCount> Mistakes;
    bool operator==(const TTally&) const = default;
};

// The positive ion of a compound as printed: Fe³⁺.
std::string PositiveIonKey(const TPositiveIon& positiveIon, int32_t charge);

// The negative ion of a compound as printed, with its hydrogens: HCO₃⁻.
std::string NegativeIonKey(const TNegativeIon& negativeIon, int32_t hydrogens);

// The kinds of mistake a question on this compound gives room for: a Roman
// numeral only where the positive ion has several charges, parentheses only
// in a formula with a bracketed ion, and so on. In the order of MistakeKinds.
std::vector<TMistakeKind> KindsExercised(const TPositiveIon& positiveIon,
                                         const TNegativeIon& negativeIon,
                                         const TAskedCompound& compound,
                                         TQuestionType questionType);

// The tally of an exercise's answers: for each answer both ions asked, right
// when it had no mistake; each kind it exercised (and the kind of its mistake)
// asked, right unless it was the mistake made.
TTally TallyOf(const std::vector<TAnsweredQuestion>& answered, const TPositiveIons& positiveIons,
               const TNegativeIons& negativeIons);

}  // namespace saltwise
