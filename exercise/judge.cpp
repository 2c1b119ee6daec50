/*
 * Judges an answer by looser and looser comparisons and stops at the first that holds: the text as
 * typed, the compared form, for names also another name of the compound, and last a hint. A
 * correct answer must be found before the hint is asked for, because the hint makes the verdict
 * False. JudgeName makes its two readers when first needed and keeps them for later calls.
 */
#include "exercise/judge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercise/answer_form.h"
#include "exercise/name_variants.h"

namespace saltwise {
namespace {

bool IsExact(std::string_view answer, const std::vector<std::string>& accepted) {
    return std::find(accepted.begin(), accepted.end(), answer) != accepted.end();
}

TVerdict FalseVerdict(THint hint) {
    return {TVerdictKind::False, std::move(hint.Text), hint.Class};
}

}  // namespace

TJudge::TJudge(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons)
    : positiveIons_(positiveIons), negativeIons_(negativeIons) {}

TVerdict TJudge::JudgeName(std::string_view answer, const std::vector<std::string>& accepted,
                           const TJudgedCompound& asked) {
    if (IsExact(answer, accepted)) {
        return {TVerdictKind::Exact, {}};
    }
    const std::string form = NameForm(answer);
    const std::string spelled = SpelledNameForm(answer);
    for (const std::string& text : accepted) {
        if (NameForm(text) == form) {
            // Only a classical name tells a name apart from its systematic one
            // once both are spelled alike.
            const bool classical = SpelledNameForm(text) != spelled;
            return {TVerdictKind::Formed,
                    (classical ? "Systematic name: " : "Written as: ") + text};
        }
    }
    // Asked before the empty form and the hint, so that another valid name is not judged false.
    if (std::optional<std::string> preferred = PreferredNameOf(form, accepted, asked)) {
        return {TVerdictKind::Formed, "Preferred name: " + *preferred};
    }
    // Nothing is left of the answer to find a mistake in, so the line shows how the name is worked
    // out instead.
    if (form.empty()) {
        return {TVerdictKind::False, NameWorking(asked), THintClass::Restated};
    }
    // Both readers are made here together, so testing names_ is enough. This changes the judge,
    // which is why JudgeName is not const while JudgeFormula is.
    if (!names_) {
        names_.emplace(positiveIons_, negativeIons_);
        words_.emplace(positiveIons_, negativeIons_);
    }
    return FalseVerdict(NameHint(form, accepted, *names_, *words_, asked));
}

TVerdict TJudge::JudgeFormula(std::string_view answer, const std::vector<std::string>& accepted,
                              const TJudgedCompound& asked) const {
    if (IsExact(answer, accepted)) {
        return {TVerdictKind::Exact, {}};
    }
    const std::string form = FormulaForm(answer);
    for (const std::string& text : accepted) {
        if (FormulaForm(text) == form) {
            return {TVerdictKind::Formed, "Written as: " + text};
        }
    }
    if (form.empty()) {
        return {TVerdictKind::False, FormulaWorking(asked), THintClass::Restated};
    }
    return FalseVerdict(FormulaHint(form, asked, positiveIons_, negativeIons_));
}

}  // namespace saltwise
