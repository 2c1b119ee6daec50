/*
 * Applies a teacher's rules to the names of one compound. NamesOf takes the shown name from
 * ShownName, then walks the rules in file order, matching formula rules on the compound's formula
 * and ion rules on an ion's symbol, and last strips from Accepted what the compound is called
 * anyway. ShownName leans on Shows to step round hidden names. The rules are set at construction
 * and only read afterwards.
 */
#include "exercise/teacher_names.h"

#include <algorithm>
#include <utility>

#include "nomenclature/nomenclature.h"

namespace saltwise {
namespace {

void AddMissing(std::vector<std::string>& texts, std::string text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
        texts.push_back(std::move(text));
    }
}

// The ion's own name as it begins (positive) or ends (negative) a salt's name.
std::string OwnIonName(const TNegativeIon& negativeIon) {
    return NegativeIonName(negativeIon, 0);
}

// name with its leading own by other, or nothing when it does not begin so.
void AddWithStart(const std::string& name, const std::string& own, const std::string& other,
                  std::vector<std::string>& names) {
    // The blank or parenthesis after own makes it a whole word: own "iron" fits "iron(III)
    // chloride", and the rest "(III) chloride" is kept behind the other name.
    if (!own.empty() && (name.starts_with(own + " ") || name.starts_with(own + "("))) {
        AddMissing(names, other + name.substr(own.size()));
    }
}

// name with its trailing own replaced by other, or nothing when it does not end so.
void AddWithEnd(const std::string& name, const std::string& own, const std::string& other,
                std::vector<std::string>& names) {
    // The blank before own keeps "carbonate" from matching inside "sodium hydrogencarbonate". It
    // stays in the result: "sodium acetate" less the 7 letters of "acetate" leaves "sodium " for
    // the other name to follow.
    if (!own.empty() && name.size() > own.size() && name.ends_with(" " + own)) {
        AddMissing(names, name.substr(0, name.size() - own.size()) + other);
    }
}

}  // namespace

TTeacherNames::TTeacherNames(TNamesRules rules) : rules_(std::move(rules)) {}

TCompoundNames TTeacherNames::NamesOf(const TPositiveIon& positiveIon,
                                      const TNegativeIon& negativeIon, const std::string& formula,
                                      const std::string& name) const {
    TCompoundNames names;
    names.Shown = ShownName(formula, name);
    if (rules_.empty()) {
        return names;
    }
    const std::string alternate = AlternateName(name);
    for (const TNamesRule& rule : rules_) {
        switch (rule.Verb) {
            // ShownName takes the first Name rule of a formula, so the name of a later one is not
            // shown but still accepted.
            case TNamesVerb::Name:
            case TNamesVerb::Accept:
                if (rule.Key == formula) {
                    AddMissing(names.Accepted, rule.Name);
                }
                break;
            case TNamesVerb::Hide:
                if (rule.Key == formula) {
                    AddMissing(names.Hidden, rule.Name);
                }
                break;
            case TNamesVerb::AcceptIon:
                // Where name and alternate are equal, the second pass finds the same texts and
                // AddMissing drops them.
                for (const std::string& own : {name, alternate}) {
                    if (rule.Key == positiveIon.Symbol) {
                        AddWithStart(own, positiveIon.Name, rule.Name, names.Accepted);
                    }
                    if (rule.Key == negativeIon.Symbol) {
                        AddWithEnd(own, OwnIonName(negativeIon), rule.Name, names.Accepted);
                    }
                }
                break;
        }
    }
    // Runs after the loop because a rule at any place in the file may have added one of these
    // three texts.
    std::erase_if(names.Accepted, [&](const std::string& text) {
        return text == name || text == alternate || text == names.Shown;
    });
    return names;
}

std::string TTeacherNames::ShownName(const std::string& formula, const std::string& name) const {
    if (rules_.empty()) {
        return name;
    }
    // A Name rule returns before Shows is asked, so it wins over a Hide rule for the same text.
    for (const TNamesRule& rule : rules_) {
        if (rule.Verb == TNamesVerb::Name && rule.Key == formula) {
            return rule.Name;
        }
    }
    // With both the own name and its alternate hidden, control falls through to the own name.
    if (!Shows(formula, name)) {
        const std::string alternate = AlternateName(name);
        if (alternate != name && Shows(formula, alternate)) {
            return alternate;
        }
    }
    return name;
}

bool TTeacherNames::Shows(const std::string& formula, const std::string& text) const {
    return std::none_of(rules_.begin(), rules_.end(), [&](const TNamesRule& rule) {
        return rule.Verb == TNamesVerb::Hide && rule.Key == formula && rule.Name == text;
    });
}

}  // namespace saltwise
