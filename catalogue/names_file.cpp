/*
 * Reads a file of naming rules into a list, gathering errors instead of stopping at the first.
 * ReadNames does the work: ReadLine checks each line by itself, then two passes over the rules
 * read find clashes between lines. ParseNames, LoadNames and CheckNamesFile wrap it and differ in
 * what they do with the errors: the first two throw the earliest, the last returns them all with
 * the count of rule lines.
 */
#include "catalogue/names_file.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>

#include "catalogue/display_text.h"
#include "catalogue/file_reader.h"
#include "catalogue/rule_lines.h"

namespace saltwise {
namespace {

constexpr std::string_view NameWord = "name";
constexpr std::string_view AcceptWord = "accept";
constexpr std::string_view HideWord = "hide";
constexpr std::string_view IonWord = "ion";

bool IsFormulaByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '(' ||
           c == ')';
}

// A formula as the program writes it: letters, digits and brackets, starting
// with an element's capital or a bracket.
bool IsFormula(std::string_view word) {
    // The empty test must come first, since word[0] is read next. "nh3" and "2H2O" both fail on
    // their first byte.
    return !word.empty() && ((word[0] >= 'A' && word[0] <= 'Z') || word[0] == '(') &&
           std::all_of(word.begin(), word.end(), IsFormulaByte);
}

// Joins the words from index from onward with one blank, so names compare equal however they were
// spaced in the file.
std::string Joined(const std::vector<std::string_view>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) {
        text += (text.empty() ? "" : " ") + std::string(words[i]);
    }
    return text;
}

// The match is exact, so "Name" is no verb. AcceptIon is not given here; ReadLine sets it on
// seeing "ion" after "accept".
std::optional<TNamesVerb> VerbOf(std::string_view word) {
    if (word == NameWord) {
        return TNamesVerb::Name;
    }
    if (word == AcceptWord) {
        return TNamesVerb::Accept;
    }
    if (word == HideWord) {
        return TNamesVerb::Hide;
    }
    return std::nullopt;
}

// A line of the verb, as the errors show it.
std::string ExampleOf(TNamesVerb verb) {
    switch (verb) {
        case TNamesVerb::Name:
            return "name NH3 ammonia";
        case TNamesVerb::Hide:
            return "hide H2O2 perhydroxic acid";
        // Serves Accept. AcceptIon does not get here, because ReadLine passes the verb as VerbOf
        // gave it.
        default:
            return "accept CuSO4 blue vitriol";
    }
}

// Collects the errors of one file, each located at its line.
class TErrorList {
public:
    // Keeps a reference, so the file name must outlive the list.
    explicit TErrorList(const std::string& fileName) : fileName_(fileName) {}

    void Add(int64_t line, const std::string& message) {
        TNamesError error(message);
        error.SetLocation(fileName_, line);
        errors_.push_back(std::move(error));
    }

    // Moves the errors out, so it is called once, after the last Add.
    std::vector<TNamesError> Take() { return std::move(errors_); }

private:
    const std::string& fileName_;
    std::vector<TNamesError> errors_;
};

// The Symbols of both catalogues.
class TIonSymbols {
public:
    TIonSymbols(const TPositiveIons& positiveIons, const TNegativeIons& negativeIons)
        : positiveIons_(positiveIons), negativeIons_(negativeIons) {}

    // Fills the set at the first question, so a file without "accept ion" lines never pays for
    // copying the Symbols. Both catalogues share one set: the answer does not tell which of them
    // has the Symbol.
    bool Has(std::string_view symbol) {
        if (!filled_) {
            filled_ = true;
            for (const TPositiveIon& ion : positiveIons_) {
                symbols_.insert(ion.Symbol);
            }
            for (const TNegativeIon& ion : negativeIons_) {
                symbols_.insert(ion.Symbol);
            }
        }
        return symbols_.contains(std::string(symbol));
    }

private:
    const TPositiveIons& positiveIons_;
    const TNegativeIons& negativeIons_;
    bool filled_ = false;
    std::unordered_set<std::string> symbols_;
};

// The rule of one line, or nothing when the line holds none or has an error.
std::optional<TNamesRule> ReadLine(int64_t number, std::string_view line, TIonSymbols& symbols,
                                   TErrorList& errors, int64_t& ruleLines) {
    // The words are views into the line; Key and Name copy them, so a rule does not depend on the
    // file's bytes.
    const std::vector<std::string_view> words = RuleWords(line);
    if (words.empty()) {
        return std::nullopt;
    }
    // Counted before any check, so that lines with errors are included.
    ++ruleLines;
    const std::optional<TNamesVerb> verb = VerbOf(words[0]);
    if (!verb) {
        errors.Add(number, "unknown verb " + QuotedWord(words[0]) +
                               ": a line begins with \"name\", \"accept\" or \"hide\"");
        return std::nullopt;
    }
    TNamesRule rule;
    rule.Verb = *verb;
    rule.Line = number;
    // "ion" cannot be mistaken for a formula, as IsFormula wants a capital or a bracket first.
    if (words.size() > 1 && words[1] == IonWord) {
        if (*verb != TNamesVerb::Accept) {
            errors.Add(number,
                       "\"ion\" goes only with \"accept\", as in: accept ion C2H3O2 "
                       "ethanoate; a compound's name is chosen by its formula");
            return std::nullopt;
        }
        // Four words at least: accept, ion, the Symbol and one word of the name.
        if (words.size() < 4) {
            errors.Add(number,
                       "\"accept ion\" needs the Symbol of an ion and then a name, as "
                       "in: accept ion C2H3O2 ethanoate");
            return std::nullopt;
        }
        if (!symbols.Has(words[2])) {
            errors.Add(number, QuotedWord(words[2]) + " is no Symbol of anions.txt or cations.txt");
            return std::nullopt;
        }
        rule.Verb = TNamesVerb::AcceptIon;
        rule.Key = std::string(words[2]);
        rule.Name = Joined(words, 3);
    } else {
        // The checks run from left to right, each making sure of the word the next one reads.
        // "name ammonia" is therefore told that ammonia is no formula, not that a name is missing.
        if (words.size() < 2) {
            errors.Add(number, QuotedWord(words[0]) +
                                   " needs a formula and then a name, as in: " + ExampleOf(*verb));
            return std::nullopt;
        }
        if (!IsFormula(words[1])) {
            errors.Add(number, QuotedWord(words[1]) +
                                   " is no formula: write it with letters, plain digits and "
                                   "brackets, as the program writes it (NH3, Ca(OH)2)");
            return std::nullopt;
        }
        if (words.size() < 3) {
            errors.Add(number,
                       "no name after " + ShortenedWord(words[1]) +
                           ": write the name after the formula, as in: " + ExampleOf(*verb));
            return std::nullopt;
        }
        rule.Key = std::string(words[1]);
        rule.Name = Joined(words, 2);
    }
    // Only the name needs this: Key has already passed IsFormula or matched a Symbol of the
    // catalogues.
    if (const auto unsafe = FirstUnsafeCharacter(rule.Name)) {
        errors.Add(number, "the name holds " + DescribeUnsafeCharacter(*unsafe) +
                               ", which a screen would obey instead of showing");
        return std::nullopt;
    }
    return rule;
}

}  // namespace

TNamesReport ReadNames(std::string_view bytes, const std::string& fileName,
                       const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    TNamesReport report;
    TErrorList errors(fileName);
    TIonSymbols symbols(positiveIons, negativeIons);
    // Points into read, which must be complete before the first pointer is taken: a later
    // push_back could move the rules.
    std::map<std::string, const TNamesRule*> chosen;  // formula -> its name rule
    std::vector<TNamesRule> read;
    ForEachRuleLine(bytes, [&](int64_t number, std::string_view line) {
        if (std::optional<TNamesRule> rule =
                ReadLine(number, line, symbols, errors, report.RuleLines)) {
            read.push_back(std::move(*rule));
        }
    });
    // A formula has one chosen name, and that name is not hidden.
    for (const TNamesRule& rule : read) {
        if (rule.Verb == TNamesVerb::Name) {
            // The first rule for a formula stays in the map. A later one is reported with the
            // first one's line and left out of Rules, even if it gives the same name.
            const auto [first, isNew] = chosen.emplace(rule.Key, &rule);
            if (!isNew) {
                errors.Add(rule.Line, "a name for " + ShortenedWord(rule.Key) +
                                          " is chosen on line " +
                                          std::to_string(first->second->Line) +
                                          " already: a compound has one name shown");
                continue;
            }
        }
        report.Rules.push_back(rule);
    }
    // Needs a pass of its own, because a hide line may stand above the name line it clashes with;
    // chosen is complete only now.
    for (const TNamesRule& rule : read) {
        const auto name = chosen.find(rule.Key);
        if (rule.Verb == TNamesVerb::Hide && name != chosen.end() &&
            name->second->Name == rule.Name) {
            errors.Add(rule.Line, QuotedWord(rule.Name) + " is the name chosen for " +
                                      ShortenedWord(rule.Key) + " on line " +
                                      std::to_string(name->second->Line) +
                                      ", and cannot be hidden");
            // Line takes part in the comparison, so only this rule goes; the same hide on another
            // line gets its own error.
            std::erase(report.Rules, rule);
        }
    }
    report.Errors = errors.Take();
    std::stable_sort(
        report.Errors.begin(), report.Errors.end(),
        [](const TNamesError& a, const TNamesError& b) { return a.LineNumber() < b.LineNumber(); });
    return report;
}

TNamesRules ParseNames(std::string_view bytes, const std::string& fileName,
                       const TPositiveIons& positiveIons, const TNegativeIons& negativeIons) {
    TNamesReport report = ReadNames(bytes, fileName, positiveIons, negativeIons);
    if (!report.Errors.empty()) {
        // Throws a copy of the error with the lowest line number, its location already set.
        throw report.Errors.front();
    }
    // A member of a local is not moved on return by itself; without std::move the rules would be
    // copied.
    return std::move(report.Rules);
}

TNamesRules LoadNames(const std::string& fileName, const TPositiveIons& positiveIons,
                      const TNegativeIons& negativeIons) {
    // Only a missing file ends here; an empty one is parsed and gives no rules either.
    const std::optional<std::string> bytes = ReadFileIfPresent(fileName);
    if (!bytes) {
        return {};
    }
    return ParseNames(*bytes, fileName, positiveIons, negativeIons);
}

TNamesFindings CheckNamesFile(std::string_view bytes, const std::string& fileName,
                              const TPositiveIons& positiveIons,
                              const TNegativeIons& negativeIons) {
    // Errors are returned, not thrown, and the rules that were read are dropped.
    TNamesReport report = ReadNames(bytes, fileName, positiveIons, negativeIons);
    return {std::move(report.Errors), report.RuleLines};
}

}  // namespace saltwise
