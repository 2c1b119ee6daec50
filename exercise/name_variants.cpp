#include "exercise/name_variants.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/entry_limits.h"
#include "exercise/answer_form.h"
#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

// Where `word` first stands in a compared form as a whole word: at the start
// or after a blank, and at the end or before a blank; npos when nowhere.
std::size_t FindWord(std::string_view form, std::string_view word) {
    for (std::size_t at = form.find(word); at != std::string_view::npos;
         at = form.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || form[at - 1] == ' ') && (end == form.size() || form[end] == ' ')) {
            return at;
        }
    }
    return std::string_view::npos;
}

void AddMissing(std::vector<std::string>& forms, std::string form) {
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) {
        forms.push_back(std::move(form));
    }
}

// The form with every combination (one or more) of the other ion names that
// fit its words, at most MostCombinedPairs of them, added to forms.
void AddOtherIonNames(const std::string& form, std::vector<std::string>& forms) {
    std::vector<const TOtherIonName*> fitting;
    for (const TOtherIonName& row : OtherIonNames) {
        if (fitting.size() < MostCombinedPairs && FindWord(form, row.Usual) != std::string::npos) {
            fitting.push_back(&row);
        }
    }
    const std::size_t combinations = std::size_t{1} << fitting.size();
    for (std::size_t mask = 1; mask < combinations; ++mask) {
        std::string other = form;
        for (std::size_t i = 0; i < fitting.size(); ++i) {
            if ((mask >> i & 1U) == 0) {
                continue;
            }
            // Every other name ends in a bracket or is no usual name, so one
            // applied never makes a word that another row would take.
            if (const std::size_t at = FindWord(other, fitting[i]->Usual);
                at != std::string::npos) {
                other.replace(at, fitting[i]->Usual.size(), fitting[i]->Other);
            }
        }
        AddMissing(forms, std::move(other));
    }
}

}  // namespace

std::vector<std::string> OtherIonNameForms(const std::string& form) {
    std::vector<std::string> forms;
    AddOtherIonNames(form, forms);
    return forms;
}

std::vector<std::string> OtherNameForms(const std::string& text) {
    const std::string own = NameForm(text);
    std::vector<std::string> forms;
    AddOtherIonNames(own, forms);
    for (const std::string& alternate : AlternateNames(text)) {
        std::string form = NameForm(alternate);
        AddOtherIonNames(form, forms);
        AddMissing(forms, std::move(form));
    }
    std::erase(forms, own);
    return forms;
}

std::string HydrogenCompoundName(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon) {
    if (positiveIon.Symbol != HydrogenSymbol || negativeIon.Group != StemGroup ||
        negativeIon.Symbol == OxygenSymbol) {
        return {};
    }
    return "hydrogen " + NegativeIonName(negativeIon, 0);
}

std::optional<std::string> PreferredNameOf(std::string_view form,
                                           const std::vector<std::string>& accepted,
                                           const TJudgedCompound& asked) {
    if (form.empty()) {
        return std::nullopt;
    }
    for (const std::string& text : accepted) {
        const std::vector<std::string> others = OtherNameForms(text);
        if (std::find(others.begin(), others.end(), form) != others.end()) {
            return text;
        }
    }
    const std::string hydrogenName = HydrogenCompoundName(asked.PositiveIon, asked.NegativeIon);
    if (!hydrogenName.empty() && NameForm(hydrogenName) == form) {
        return std::string(asked.Name);
    }
    return std::nullopt;
}

}  // namespace saltwise
